#pragma once

#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace engine {

// One part of a model's mesh drawn with one material, in the engine's coordinates. The mesh is
// shared with every draw item that shows it.
struct ModelPrimitive {
    MeshPtr mesh;       // never null
    int material = -1;  // index into the model's materials; -1 is plain white

    std::size_t vertexCount() const { return mesh->vertices.size(); }
    bool skinned() const { return mesh->skinned(); }
    // The highest joint index a vertex with some weight names; -1 without joints.
    int highestJoint() const;
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
};

}  // namespace engine
