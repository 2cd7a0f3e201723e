#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/animation/AnimationClip.h"
#include "platform/image/Texture.h"
#include "platform/model/ModelMaterial.h"
#include "platform/model/ModelMesh.h"
#include "platform/render/FramePacket.h"

namespace engine {

// A node of a model's hierarchy, placed relative to its parent.
struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    int mesh = -1;  // index into the model's meshes
    int skin = -1;  // index into the model's skins; the mesh then follows these joints
};

// The joints (node indices) that move a skinned mesh and, for each, the matrix that takes the
// mesh from its bind pose into that joint's space.
struct ModelSkin {
    // A skinned mesh may be moved by at most this many joints (what one draw item carries).
    static constexpr std::size_t kMaxJoints = kMaxSkinJoints;

    std::string name;
    std::vector<int> joints;
    std::vector<Mat4> inverseBindMatrices;
};

// A loaded model file: what a ModelInstance builds scene objects from. Immutable once loaded and
// shared by every instance. Clips drive the nodes by their paths below the instance's object
// (see NodePath).
struct Model {
    std::string source;  // the asset path, for messages
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // the top nodes that are instantiated, in order
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelSkin> skins;
    std::vector<TexturePtr> textures;
    std::vector<AnimationClipPtr> clips;

    // The names from a root node down to `node`, joined by "/" ("body/chest/head").
    std::string NodePath(int node) const;
    // The first node of that name in hierarchy order below the roots; -1 when there is none.
    int FindNode(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;
};

}  // namespace engine
