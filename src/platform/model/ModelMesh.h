#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

// The joints that move a vertex (indices into its skin's joint list) and how much each counts.
using JointIndices = std::array<std::uint8_t, 4>;

// One part of a model's mesh drawn with one material, in the engine's coordinates. Every list
// but `positions` and `indices` is either empty or holds one entry per vertex. Seen through a
// camera, front faces run counter-clockwise on the screen.
struct ModelPrimitive {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;  // (0, 0) is the bottom left of the picture
    std::vector<Vec4> colors;
    std::vector<JointIndices> joints;
    std::vector<Vec4> weights;           // each sums to 1
    std::vector<std::uint32_t> indices;  // three per triangle, each below the vertex count
    int material = -1;                   // index into the model's materials; -1 is plain white

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    bool skinned() const { return !joints.empty(); }
    // The highest joint index a vertex with some weight names; -1 without joints.
    int highestJoint() const;
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
};

}  // namespace engine
