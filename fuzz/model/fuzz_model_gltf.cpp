// Model files from the data folder, binary or JSON: reading must never crash, and a model that
// is read must hold together, so that building and drawing it cannot index out of range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/model/GltfReader.h"

namespace {

// Aborts rather than using assert, so a broken rule stops the fuzzer in builds with NDEBUG too.
void Check(bool condition) {
    if (!condition)
        std::abort();
}

// A vertex attribute is either absent or has exactly one entry per vertex.
template <class T>
bool Fits(const std::vector<T>& list, std::size_t count) {
    return list.empty() || list.size() == count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = engine::ReadGltf(bytes, "fuzz.gltf");
    // Refusing the input is a normal outcome; only a model that was accepted has to pass the
    // checks below.
    if (!read)
        return 0;
    const engine::Model& model = *read;
    for (const engine::ModelMesh& mesh : model.meshes)
        for (const engine::ModelPrimitive& part : mesh.primitives) {
            const engine::Mesh& p = *part.mesh;
            const std::size_t n = p.vertices.size();
            // Joints and weights come as a pair: since joints fit the vertex count, equal sizes
            // mean both are empty or both cover every vertex.
            Check(Fits(p.normals, n) && Fits(p.uv, n) && Fits(p.colors, n) && Fits(p.joints, n) &&
                  p.joints.size() == p.weights.size());
            // Indices form whole triangles and stay below the vertex count: with 4 vertices, 0 to
            // 3 pass and 4 aborts. A mesh without vertices can therefore have no indices.
            Check(p.indices.size() % 3 == 0);
            for (std::uint32_t i : p.indices)
                Check(i < n);
            // The comparison is signed, so a negative material passes even when the model has no
            // materials.
            Check(part.material < static_cast<int>(model.materials.size()));
        }
    for (const engine::ModelSkin& skin : model.skins) {
        Check(skin.joints.size() <= engine::ModelSkin::kMaxJoints);
        // Each joint needs its own inverse bind matrix, and the loop below requires it to name an
        // existing node.
        Check(skin.inverseBindMatrices.size() == skin.joints.size());
        for (int joint : skin.joints)
            Check(joint >= 0 && static_cast<std::size_t>(joint) < model.nodes.size());
    }
    for (const engine::ModelNode& node : model.nodes) {
        Check(node.mesh < static_cast<int>(model.meshes.size()));
        if (node.skin >= 0)
            for (const engine::ModelPrimitive& p :
                 model.meshes[static_cast<std::size_t>(node.mesh)].primitives)
                Check(p.highestJoint() <
                      static_cast<int>(
                          model.skins[static_cast<std::size_t>(node.skin)].joints.size()));
    }
    // The range is checked first because NodePath is then asked about that node; a root must have
    // a path that is not empty.
    for (int root : model.roots) {
        Check(root >= 0 && static_cast<std::size_t>(root) < model.nodes.size());
        Check(!model.NodePath(root).empty());
    }
    return 0;
}
