/*
 * Builds a glTF document in memory, small enough to work out expected values by hand. Number data
 * goes in through the builder's Add calls, whose returned indices the JSON in b.doc then refers
 * to. Nodes, joints and materials are named by their place in their arrays, so inserting an entry
 * means renumbering what points past it. The head's turn comes from one function for the node, its
 * bind matrix and the wag clip, which keeps the three in agreement.
 */
#include "SmallDog.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/image/PngCodec.h"

namespace model_test {

namespace {

// Lists the matrix column by column, the order glTF stores a MAT4 in, so a translation ends up in
// elements 12 to 14.
std::vector<float> Floats(const engine::Mat4& m) {
    std::vector<float> out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out.push_back(m[c][r]);
    return out;
}

}  // namespace

engine::Quat FileHeadTurn() {
    return glm::angleAxis(glm::radians(90.0f), engine::Vec3(0, 1, 0));
}

std::string FurPng() {
    const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                            0,   0, 255, 255, 255, 255, 255, 255};
    return engine::EncodePng(2, 2, rgba).bytes;
}

GltfBuilder SmallDog() {
    using engine::Mat4;
    using engine::Vec3;
    GltfBuilder b;
    const engine::Quat turn = FileHeadTurn();
    b.doc["nodes"] = {
        {{"name", "body"}, {"translation", {0, 1, 2}}, {"children", {1, 3}}},
        {{"name", "head"},
         {"translation", {0, 0.5, 1}},
         {"rotation", {turn.x, turn.y, turn.z, turn.w}},
         {"children", {2}}},
        {{"name", "nose"}, {"translation", {0, 0, 0.3}}},
        {{"name", "tail"}, {"translation", {0, 0, -1}}},
        {{"name", "skin_mesh"}, {"mesh", 0}, {"skin", 0}},
    };
    b.doc["scene"] = 0;
    // Nodes 0 and 4 are the roots: body brings head, nose and tail with it, while skin_mesh stands
    // apart from the bones that move it.
    b.doc["scenes"] = {{{"nodes", {0, 4}}}};

    const int positions = b.AddFloats({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3");
    const int normals = b.AddFloats({0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3");
    const int uv = b.AddFloats({0, 0, 1, 0, 0, 1}, "VEC2");
    const int colors = b.AddFloats({1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0.5f}, "VEC4");
    const int joints = b.AddJoints({0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0});
    // Paired with the joints above: the first vertex follows body, the second head, the third half
    // of each. The second adds up to 2 instead of 1, so normalised weights can be told from raw
    // ones.
    const int weights = b.AddFloats({1, 0, 0, 0, 2, 0, 0, 0, 0.5f, 0.5f, 0, 0}, "VEC4");
    const int indices = b.AddIndices({0, 1, 2});
    const int markerPositions = b.AddFloats({2, 0, 0, 2.5f, 0, 0, 2, 0.5f, 0}, "VEC3");
    b.doc["meshes"] = {{{"name", "dog"},
                        {"primitives",
                         {{{"attributes",
                            {{"POSITION", positions},
                             {"NORMAL", normals},
                             {"TEXCOORD_0", uv},
                             {"COLOR_0", colors},
                             {"JOINTS_0", joints},
                             {"WEIGHTS_0", weights}}},
                           {"indices", indices},
                           {"material", 0}},
                          {{"attributes", {{"POSITION", markerPositions}}}, {"material", 1}}}}}};

    // These repeat the rest pose of the nodes above and must change with them: the head rests at
    // (0, 1, 2) + (0, 0.5, 1) = (0, 1.5, 3). At rest, joint matrix times inverse bind is then the
    // identity.
    const Mat4 bodyBind = glm::translate(Mat4(1), Vec3(0, 1, 2));
    const Mat4 headBind =
        bodyBind * glm::translate(Mat4(1), Vec3(0, 0.5f, 1)) * glm::mat4_cast(turn);
    // Body first, then head, 16 floats each, in the order of the skin's joints.
    std::vector<float> inverseBinds = Floats(glm::inverse(bodyBind));
    for (float f : Floats(glm::inverse(headBind)))
        inverseBinds.push_back(f);
    b.doc["skins"] = {{{"name", "rig"},
                       {"joints", {0, 1}},
                       {"inverseBindMatrices", b.AddFloats(inverseBinds, "MAT4")}}};

    b.AddImage(FurPng(), "image/png");
    b.doc["textures"] = {{{"source", 0}}};
    b.doc["materials"] = {
        {{"name", "fur"},
         {"pbrMetallicRoughness",
          {{"baseColorFactor", {1, 0.5, 0.25, 1}}, {"baseColorTexture", {{"index", 0}}}}}},
        {{"name", "marker"},
         {"alphaMode", "BLEND"},
         {"doubleSided", true},
         {"emissiveFactor", {0, 1, 0}}},
    };

    // The constructor takes w first while the file wants x, y, z, w, hence the parts written one
    // by one below.
    const engine::Quat still(1, 0, 0, 0);
    const int wagTimes = b.AddFloats({0, 1}, "SCALAR");
    const int headKeys =
        b.AddFloats({still.x, still.y, still.z, still.w, turn.x, turn.y, turn.z, turn.w}, "VEC4");
    const int stepTimes = b.AddFloats({0, 0.5f}, "SCALAR");
    const int bodyKeys = b.AddFloats({0, 1, 2, 0, 2, 2}, "VEC3");
    // In-tangent, value, out-tangent per key.
    const int tailKeys =
        b.AddFloats({0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 3, 3, 3, 0, 0, 0}, "VEC3");
    const int sitTimes = b.AddFloats({0, 2}, "SCALAR");
    const int sitKeys = b.AddFloats({0, 1, 2, 0, 0.5f, 2}, "VEC3");
    // Sampler numbers count within their own clip. A sampler without an interpolation is linear in
    // glTF. With zero tangents the tail's scale at 0.5 is halfway between 1 and 3, that is 2.
    b.doc["animations"] = {
        {{"name", "wag"},
         {"samplers",
          {{{"input", wagTimes}, {"output", headKeys}},
           {{"input", stepTimes}, {"output", bodyKeys}, {"interpolation", "STEP"}},
           {{"input", wagTimes}, {"output", tailKeys}, {"interpolation", "CUBICSPLINE"}}}},
         {"channels",
          {{{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}},
           {{"sampler", 1}, {"target", {{"node", 0}, {"path", "translation"}}}},
           {{"sampler", 2}, {"target", {{"node", 3}, {"path", "scale"}}}}}}},
        {{"name", "sit"},
         {"samplers", {{{"input", sitTimes}, {"output", sitKeys}}}},
         {"channels", {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}}}}},
    };
    return b;
}

}  // namespace model_test
