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
    // Filled in by MarkClosedSurface once the lists are complete: the box round the vertices and
    // whether the triangles close up into shapes that all face outward. Seen from outside such a
    // shape its back faces always lie behind its front faces, so they need not be drawn even
    // when the material shows both sides.
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};
    bool closedSurface = false;

    std::size_t triangleCount() const { return indices.size() / 3; }
    bool skinned() const { return !joints.empty() && joints.size() == weights.size(); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Sets the mesh's bounds and `closedSurface`: true when, with vertices at the same position
// counted as one, every edge joins exactly two triangles that run along it in opposite
// directions, and every connected piece encloses its volume with its front faces outside.
void MarkClosedSurface(Mesh& mesh);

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
