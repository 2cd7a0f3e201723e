#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Reflection.h"

namespace engine {

// Triangles ready for drawing, three indices per triangle. Every list but `vertices` and
// `indices` is either empty or holds one entry per vertex: normals (lit surfaces), picture
// coordinates, colours (multiplied into the material's), and for a mesh that bends with a
// skeleton the four joints that move each vertex (indices into the draw item's palette) with
// their weights. Seen through a camera, front faces run counter-clockwise on the screen.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;  // (0, 0) is the bottom left of the picture
    std::vector<Vec4> colors;
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<Vec4> weights;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    bool skinned() const { return !joints.empty() && joints.size() == weights.size(); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

// The shapes every game has without a model file. Sizes in the object's own units: a cube of
// side 1; a sphere of diameter 1; a cylinder and a capsule of diameter 1 and height 2 along Y;
// a plane of 10 x 10 facing +Y; a quad of 1 x 1 facing -Z (towards a camera looking along +Z).
// All are centred on the origin.
enum class PrimitiveShape { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::string_view names[] = {"Cube",    "Sphere", "Cylinder",
                                                 "Capsule", "Plane",  "Quad"};
};

// The shape's mesh, made once and then shared (it never changes).
const Mesh& PrimitiveMesh(PrimitiveShape shape);
const MeshPtr& PrimitiveMeshPtr(PrimitiveShape shape);

}  // namespace engine
