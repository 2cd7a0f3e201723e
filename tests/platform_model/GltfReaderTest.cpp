/*
 * Checks what ReadGltf makes of good, unusual and damaged files. Most inputs start as a
 * GltfBuilder whose doc is edited and then written out by Glb or GltfText, so a test changes one
 * thing and leaves the rest of the file consistent. The sample dog is read in both file forms
 * against the same expectations, and smaller files cover axes, strips, matrices and outside
 * pictures. Expected values are in engine coordinates, where the file's z axis is mirrored.
 * Refused files must give an error that starts with the file's name.
 */
#include "platform/model/GltfReader.h"

#include <gtest/gtest.h>

#include <functional>

#include "SmallDog.h"
#include "platform/Files.h"
#include "platform/model/GlbContainer.h"
#include "support/TestSupport.h"

namespace {

using engine::Model;
using engine::Quat;
using engine::ReadGltf;
using engine::Vec3;
using model_test::GltfBuilder;
using model_test::SmallDog;

constexpr float kEps = 1e-5f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// The check is not fatal, since the fatal gtest macros need a function returning void; after a
// failure the number found is still returned.
int Node(const Model& m, const char* name) {
    const int n = m.FindNode(name);
    EXPECT_GE(n, 0) << name;
    return n;
}

// With column vectors the rightmost factor acts first: scale, then rotation, then translation.
engine::Mat4 Local(const engine::ModelNode& n) {
    return glm::translate(engine::Mat4(1), n.position) * glm::mat4_cast(n.rotation) *
           glm::scale(engine::Mat4(1), n.scale);
}

// Climbs from the node to its root, putting each parent's matrix on the left. For "head" this
// gives Local(body) * Local(head); a negative parent ends the walk.
engine::Mat4 BindWorld(const Model& m, int node) {
    engine::Mat4 world(1);
    for (int n = node; n >= 0; n = m.nodes[static_cast<std::size_t>(n)].parent)
        world = Local(m.nodes[static_cast<std::size_t>(n)]) * world;
    return world;
}

// The same model read from both file forms.
class GltfForms : public ::testing::TestWithParam<bool> {
  protected:
    Model Read() {
        const GltfBuilder b = SmallDog();
        const bool binary = GetParam();
        auto r = ReadGltf(binary ? b.Glb() : b.GltfText(),
                          binary ? "models/dog.glb" : "models/dog.gltf");
        // The streamed text is evaluated only when the check fails, so error() is not touched on a
        // good read.
        EXPECT_TRUE(r) << r.error().message;
        // After a failure the tests get an empty model, and their fatal size checks stop them
        // before anything is indexed.
        return r ? std::move(*r) : Model{};
    }
};

TEST_P(GltfForms, HierarchyNamesAndPlacementsInEngineCoordinates) {
    const Model m = Read();
    ASSERT_EQ(m.nodes.size(), 5u);
    ASSERT_EQ(m.roots.size(), 2u);
    EXPECT_EQ(m.nodes[static_cast<std::size_t>(m.roots[0])].name, "body");
    EXPECT_EQ(m.nodes[static_cast<std::size_t>(m.roots[1])].name, "skin_mesh");
    EXPECT_EQ(m.NodePath(Node(m, "nose")), "body/head/nose");
    EXPECT_EQ(m.NodePath(Node(m, "tail")), "body/tail");
    const engine::ModelNode& head = m.nodes[static_cast<std::size_t>(Node(m, "head"))];
    ExpectNear(head.position, {0, 0.5f, -1});
    // The file's turn takes its front (+Z) to +X; in the engine the front is -Z.
    ExpectNear(head.rotation * Vec3(0, 0, -1), {1, 0, 0});
    ExpectNear(m.nodes[static_cast<std::size_t>(Node(m, "body"))].position, {0, 1, -2});
}

TEST_P(GltfForms, MeshPartsWithTheirAttributesAndMaterials) {
    const Model m = Read();
    ASSERT_EQ(m.meshes.size(), 1u);
    ASSERT_EQ(m.meshes[0].primitives.size(), 2u);
    const engine::ModelPrimitive& fur = m.meshes[0].primitives[0];
    ASSERT_EQ(fur.vertexCount(), 3u);
    // Exact indices matter here: the checks below pick single vertices to tell one attribute from
    // another, so the reader has to keep the file's vertex order.
    ExpectNear(fur.mesh->vertices[1], {1, 0, 0});
    ExpectNear(fur.mesh->normals[0], {0, 0, -1});
    EXPECT_EQ(fur.mesh->uv[2], engine::Vec2(0, 0));  // the picture's top left
    EXPECT_EQ(fur.mesh->uv[0], engine::Vec2(0, 1));
    EXPECT_EQ(fur.mesh->colors[2], engine::Vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(fur.mesh->joints[2], (std::array<std::uint8_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(fur.mesh->weights[1], engine::Vec4(1, 0, 0, 0));  // 2 is scaled to a sum of 1
    EXPECT_EQ(fur.mesh->indices, (std::vector<std::uint32_t>{0, 1, 2}));
    const engine::ModelPrimitive& marker = m.meshes[0].primitives[1];
    EXPECT_FALSE(marker.skinned());
    EXPECT_EQ(marker.mesh->indices,
              (std::vector<std::uint32_t>{0, 1, 2}));  // made for the plain list

    ASSERT_EQ(m.materials.size(), 2u);
    const engine::ModelMaterial& furMaterial = m.materials[static_cast<std::size_t>(fur.material)];
    EXPECT_EQ(furMaterial.name, "fur");
    EXPECT_EQ(furMaterial.baseColor, (engine::Color{1, 0.5f, 0.25f, 1}));
    ASSERT_TRUE(furMaterial.baseColorTexture);
    // The two pixels mirror each other across the diagonal, so a picture read with x and y
    // exchanged would fail here.
    EXPECT_EQ(furMaterial.baseColorTexture->PixelAt(1, 0), 0x00ff00ffu);
    EXPECT_EQ(furMaterial.baseColorTexture->PixelAt(0, 1), 0x0000ffffu);
    const engine::ModelMaterial& markerMaterial =
        m.materials[static_cast<std::size_t>(marker.material)];
    EXPECT_EQ(markerMaterial.alphaMode, engine::SurfaceAlpha::Blend);
    EXPECT_TRUE(markerMaterial.doubleSided);
    EXPECT_EQ(markerMaterial.emissive, Vec3(0, 1, 0));
    EXPECT_FALSE(furMaterial.doubleSided);
}

// A joint's bind placement times its inverse bind matrix must give the identity, or the mesh would
// be distorted before anything is animated. Nodes and inverse matrices therefore have to be
// converted to engine axes in the same way; converting just one of them breaks the product.
TEST_P(GltfForms, SkinJointsUndoTheirBindPose) {
    const Model m = Read();
    ASSERT_EQ(m.skins.size(), 1u);
    const engine::ModelSkin& skin = m.skins[0];
    // The joints are node indices, and their order is what a vertex's joint numbers refer to: 0 is
    // the body, 1 the head. The inverse bind matrices run parallel to this list.
    ASSERT_EQ(skin.joints, (std::vector<int>{Node(m, "body"), Node(m, "head")}));
    EXPECT_EQ(m.nodes[static_cast<std::size_t>(Node(m, "skin_mesh"))].skin, 0);
    for (std::size_t j = 0; j < skin.joints.size(); ++j) {
        const engine::Mat4 product = BindWorld(m, skin.joints[j]) * skin.inverseBindMatrices[j];
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                EXPECT_NEAR(product[c][r], c == r ? 1.0f : 0.0f, 1e-5f) << j;
    }
}

TEST_P(GltfForms, ClipKeysFollowTheirInterpolation) {
    const Model m = Read();
    ASSERT_EQ(m.clips.size(), 2u);
    const engine::AnimationClip* wag = m.FindClip("wag");
    ASSERT_NE(wag, nullptr);
    EXPECT_FLOAT_EQ(wag->length(), 1.0f);
    EXPECT_EQ(wag->wrapMode(), engine::WrapMode::Once);
    EXPECT_TRUE(wag->events().empty());
    EXPECT_FLOAT_EQ(m.FindClip("sit")->length(), 2.0f);
    // Finds a curve by node path and property. The pointer leads into the clip, so it is good as
    // long as the model lives.
    const auto curve = [&](const char* path, engine::AnimatedProperty property) {
        for (const engine::TransformCurve& c : wag->curves())
            if (c.path == path && c.property == property)
                return &c;
        ADD_FAILURE() << "no curve for " << path;
        // A miss is recorded as a failure, but the callers dereference the result at once, so they
        // get an empty curve; it is static to outlive the call.
        static const engine::TransformCurve none;
        return &none;
    };
    const Quat end = curve("body/head", engine::AnimatedProperty::Rotation)->SampleRotation(1);
    ExpectNear(end * Vec3(0, 0, -1), {1, 0, 0});
    const auto* body = curve("body", engine::AnimatedProperty::Position);
    ExpectNear(body->SampleVector(0.49f), {0, 1, -2});  // a step holds until the next key
    ExpectNear(body->SampleVector(0.5f), {0, 2, -2});
    ExpectNear(body->SampleVector(0.8f), {0, 2, -2});
    // The spline has flat ends: halfway from 1 to 3 it is at 2, a quarter of the way it is
    // below the straight line's 1.5.
    const auto* tail = curve("body/tail", engine::AnimatedProperty::Scale);
    EXPECT_NEAR(tail->SampleVector(0.5f).x, 2.0f, 1e-3f);
    // Flat ends give 1 + 2 * (3t² - 2t³). At t = 0.25 that is 1 + 2 * (0.1875 - 0.03125) = 1.3125.
    EXPECT_NEAR(tail->SampleVector(0.25f).x, 1.3125f, 0.01f);
}

// Bool() runs each GltfForms test twice, with false for the text form and true for the binary one.
INSTANTIATE_TEST_SUITE_P(BinaryAndText, GltfForms, ::testing::Bool());

// A model built in the file's coordinates, seen through an engine camera in front of it.
TEST(GltfAxes, FrontFacesTheCameraInFrontWithRightKeptRight) {
    GltfBuilder b;
    // A triangle facing the file's +Z, counter-clockwise seen from there, with its long side
    // towards +X.
    const int positions = b.AddFloats({0, 0, 0, 2, 0, 0, 0, 1, 0}, "VEC3");
    // Brace depth decides the JSON type: a list made up of pairs that start with a string becomes
    // an object, and one more pair of braces around it makes an array holding that object.
    b.doc["meshes"] = {{{"primitives", {{{"attributes", {{"POSITION", positions}}}}}}}};
    b.doc["nodes"] = {{{"name", "front"}, {"mesh", 0}}};
    auto r = ReadGltf(b.Glb(), "models/axes.glb");
    ASSERT_TRUE(r) << r.error().message;
    const engine::Mesh& p = *r->meshes[0].primitives[0].mesh;
    // An engine camera at -Z looking along +Z sees x to the right and y up.
    const auto screen = [&](std::size_t i) {
        // Goes through the index list rather than straight to the vertices, so a reader that
        // reorders indices to set the winding is judged by what is really drawn.
        const Vec3 v = p.vertices[p.indices[i]];
        return engine::Vec2(v.x, v.y);
    };
    const engine::Vec2 a = screen(0), bb = screen(1), c = screen(2);
    // Twice the signed area, positive when the corners run counter-clockwise with y up. For (0,0),
    // (2,0), (0,1) it is 2 * 1 - 0 * 0 = 2.
    const float turn = (bb.x - a.x) * (c.y - a.y) - (bb.y - a.y) * (c.x - a.x);
    EXPECT_GT(turn, 0) << "front faces run counter-clockwise on the screen";
    // Converting by mirroring x instead of z would put the corners at 0, -2 and 0, leaving the
    // largest x at 0.
    EXPECT_GT(std::max({a.x, bb.x, c.x}), 1.5f) << "the long side stays on the right";
}

// A node given as a matrix keeps its placement, mirrored or not; strips become triangles.
TEST(GltfShapes, MatrixNodesAndStrips) {
    GltfBuilder b;
    const int positions = b.AddFloats({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, "VEC3");
    b.doc["meshes"] = {
        {{"primitives", {{{"attributes", {{"POSITION", positions}}}, {"mode", 5}}}}}};
    // Rotation and uneven scale together, so the reader must separate the matrix into position,
    // rotation and scale correctly for Local to rebuild it.
    const engine::Mat4 turned =
        glm::translate(engine::Mat4(1), Vec3(1, 2, 3)) *
        glm::mat4_cast(glm::angleAxis(0.5f, glm::normalize(Vec3(1, 2, 0)))) *
        glm::scale(engine::Mat4(1), Vec3(2, 3, 4));
    // A negative determinant cannot come from rotation and positive scale alone, so a sign has to
    // survive in the node's scale.
    const engine::Mat4 mirrored = glm::scale(engine::Mat4(1), Vec3(1, 1, -1));
    for (const engine::Mat4& m : {turned, mirrored}) {
        // glm stores its sixteen floats column by column without gaps, which is also the order
        // glTF uses for a node's matrix.
        std::vector<float> values(&m[0][0], &m[0][0] + 16);
        b.doc["nodes"].push_back({{"mesh", 0}, {"matrix", values}});
    }
    auto r = ReadGltf(b.Glb(), "models/shapes.glb");
    ASSERT_TRUE(r) << r.error().message;
    // A strip of four vertices holds the triangles 0 1 2 and 1 2 3. Every second one runs the
    // other way round, so its first two corners are swapped to 2 1 3 to keep the facing.
    EXPECT_EQ(r->meshes[0].primitives[0].mesh->indices,
              (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
    const engine::Mat4 flip = glm::scale(engine::Mat4(1), Vec3(1, 1, -1));
    for (std::size_t n = 0; n < 2; ++n) {
        // The right flip takes an engine point to file axes, the matrix moves it, and the left
        // flip brings it back. A translation of (1, 2, 3) becomes (1, 2, -3).
        const engine::Mat4 expected = flip * (n == 0 ? turned : mirrored) * flip;
        const engine::Mat4 actual = Local(r->nodes[n]);
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(actual[c][row], expected[c][row], 1e-5f) << n;
    }
}

// --- damaged files ------------------------------------------------------------------------------

struct Damage {
    const char* name;
    // A function rather than a string, so the file is built while its own test runs and not when
    // the table is set up.
    std::function<std::string()> file;  // the bytes of "models/damaged.glb"
    const char* reason;                 // a fragment of the error
};

// The edit happens before Glb writes the file, so chunk lengths stay right and the document itself
// is the only thing wrong.
std::string Edited(const std::function<void(GltfBuilder&)>& edit) {
    GltfBuilder b = SmallDog();
    edit(b);
    return b.Glb();
}

// Overwrites four bytes of a finished GLB in the byte order PutWord uses. The length does not
// change, and at + 3 must lie inside the string.
std::string SetWord(std::string glb, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        glb[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    return glb;
}

// Reads back what SetWord writes, starting from the highest byte: 01 02 00 00 gives 0x0201, or
// 513.
std::uint32_t WordAt(const std::string& glb, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(glb[at + static_cast<std::size_t>(i)]);
    return v;
}

const Damage kDamages[] = {
    {"truncated",
     [] {
         std::string g = SmallDog().Glb();
         // The header still states the full length, which is how the missing 10 bytes can be
         // noticed.
         return g.substr(0, g.size() - 10);
     },
     "truncated"},
    {"wrong magic",
     [] {
         std::string g = SmallDog().Glb();
         g[3] = 'X';
         return g;
     },
     "wrong magic"},
    {"binary chunk longer than the file",
     [] {
         const std::string g = SmallDog().Glb();
         // The JSON text starts at 20, after the 12-byte file header and the 8-byte chunk header,
         // and the word at 12 is its length. The sum is where the binary chunk's own length
         // stands.
         const std::size_t binHeader = 20 + WordAt(g, 12);
         return SetWord(g, binHeader, WordAt(g, binHeader) + 8);
     },
     "binary chunk claims"},
    {"accessor out of range",
     [] {
         return Edited([](GltfBuilder& b) {
             b.doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 99;
         });
     },
     "accessor 99 does not exist"},
    {"vertex index out of range",
     [] {
         return Edited([](GltfBuilder& b) {
             // The accessor itself is valid; just its last value is beyond the part's three
             // vertices.
             b.doc["meshes"][0]["primitives"][0]["indices"] = b.AddIndices({0, 1, 7});
         });
     },
     "index 7 is out of range"},
    {"a billion vertices claimed",
     [] {
         return Edited([](GltfBuilder& b) {
             const int a = b.doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"];
             // Only the claimed count grows, not the data, so it must be checked against the bytes
             // present.
             b.doc["accessors"][static_cast<std::size_t>(a)]["count"] = 1000000000;
         });
     },
     "claims 1000000000 elements"},
    {"buffer view past its buffer",
     [] { return Edited([](GltfBuilder& b) { b.doc["bufferViews"][0]["byteLength"] = 1 << 20; }); },
     "reaches past the end of its buffer"},
    {"picture past its buffer",
     [] {
         return Edited([](GltfBuilder& b) {
             const int view = b.doc["images"][0]["bufferView"];
             b.doc["bufferViews"][static_cast<std::size_t>(view)]["byteOffset"] = 1 << 20;
         });
     },
     "picture 0 reaches past the end of its buffer"},
    {"picture not decodable",
     [] {
         return Edited([](GltfBuilder& b) {
             // Points the picture at a view that belongs to an accessor: the range is fine, but
             // the bytes are no picture.
             b.doc["images"][0]["bufferView"] = b.doc["accessors"][0]["bufferView"];
         });
     },
     "picture 0 cannot be decoded"},
    {"node cycle",
     [] { return Edited([](GltfBuilder& b) { b.doc["nodes"][2]["children"] = {0}; }); }, "cycle"},
    {"node with two parents",
     [] { return Edited([](GltfBuilder& b) { b.doc["nodes"][3]["children"] = {2}; }); },
     "more than one parent"},
    {"too many joints",
     [] {
         return Edited([](GltfBuilder& b) {
             // One joint more than allowed. The inverse bind matrices go too, so that their
             // number, no longer matching the joints, cannot be the reason for the refusal.
             b.doc["skins"][0]["joints"] = std::vector<int>(65, 0);
             b.doc["skins"][0].erase("inverseBindMatrices");
         });
     },
     "at most 64"},
    {"joint beyond the skin",
     [] { return Edited([](GltfBuilder& b) { b.doc["skins"][0]["joints"] = {0}; }); },
     "names joint 1"},
    {"key times out of order",
     [] {
         return Edited([](GltfBuilder& b) {
             b.doc["animations"][1]["samplers"][0]["input"] = b.AddFloats({2, 1}, "SCALAR");
         });
     },
     "in order"},
    {"JSON nested too deep",
     [] {
         return Edited([](GltfBuilder& b) {
             nlohmann::json deep = nlohmann::json::array();
             // Wraps an array in another 200 times, well past the limit. "extras" may hold any
             // JSON in glTF, so depth is the sole objection.
             for (int i = 0; i < 200; ++i)
                 deep = nlohmann::json::array({deep});
             b.doc["extras"] = deep;
         });
     },
     "deeper than 64"},
    {"not a model at all", [] { return std::string("hello"); }, "wrong magic"},
};

class DamagedModel : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedModel, IsRefusedWithAReasonNamingTheFile) {
    const auto r = ReadGltf(GetParam().file(), "models/damaged.glb");
    ASSERT_FALSE(r);
    const std::string& error = r.error().message;
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(error.rfind("models/damaged.glb: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// gtest allows just letters, digits and underscores in a test name, so "wrong magic" becomes
// "wrong_magic". The results must be unique: two names differing only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedModel, ::testing::ValuesIn(kDamages), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
});

// Tries each length from 0 up to one byte short of the whole, so the cut falls inside the header,
// both chunk headers and both chunks.
TEST(DamagedModel, EveryCutOfAGoodFileIsRefused) {
    const std::string glb = SmallDog().Glb();
    for (std::size_t size = 0; size < glb.size(); ++size)
        EXPECT_FALSE(ReadGltf(std::string_view(glb).substr(0, size), "models/cut.glb")) << size;
}

// Outside files: a picture beside the model is read, one outside the data folder is not.
TEST(GltfOutsideFiles, PicturesComeOnlyFromBelowTheDataFolder) {
    testing_support::TempDir dir;
    const auto data = dir.path() / "data";
    ASSERT_TRUE(engine::files::CreateFolders(data / "models"));
    ASSERT_TRUE(engine::files::AtomicReplace(data / "models" / "fur.png", model_test::FurPng()));
    // The same good picture in both places, so the refusal below can only be due to where it lies.
    // The temporary folder is the parent of the data folder, which keeps this file outside the
    // data but still cleaned up with it.
    ASSERT_TRUE(engine::files::AtomicReplace(dir.path() / "secret.png", model_test::FurPng()));
    // Builds one triangle whose material leads to the picture by index: material 0, texture 0,
    // image 0, and from there the given uri.
    const auto withPicture = [](const std::string& uri) {
        GltfBuilder b;
        const int positions = b.AddFloats({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3");
        b.doc["meshes"] = {
            {{"primitives", {{{"attributes", {{"POSITION", positions}}}, {"material", 0}}}}}};
        b.doc["nodes"] = {{{"mesh", 0}}};
        b.doc["images"] = {{{"uri", uri}}};
        b.doc["textures"] = {{{"source", 0}}};
        b.doc["materials"] = {{{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
        return b.GltfText();
    };
    // The first path is the limit that pictures must stay below, the second the folder a uri
    // starts from. From data/models, "../../secret.png" climbs past data to the file written
    // above.
    const engine::ModelFileAccess access{data, data / "models"};
    const auto inside = ReadGltf(withPicture("fur.png"), "models/in.gltf", access);
    ASSERT_TRUE(inside) << inside.error().message;
    EXPECT_EQ(inside->materials[0].baseColorTexture->PixelAt(0, 0), 0xff0000ffu);

    const auto outside = ReadGltf(withPicture("../../secret.png"), "models/out.gltf", access);
    ASSERT_FALSE(outside);
    const std::string& error = outside.error().message;
    EXPECT_EQ(error.rfind("models/out.gltf: ", 0), 0u) << error;
    EXPECT_NE(error.find("'../../secret.png' lies outside the data folder"), std::string::npos)
        << error;
    EXPECT_FALSE(ReadGltf(withPicture("fur.png"), "models/none.gltf")) << "no access given";
}

}  // namespace
