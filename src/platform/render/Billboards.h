#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/render/Mesh.h"

namespace engine {

// Builds camera-facing quads into a mesh of positions, picture coordinates and colours (the
// particles of a system, the segments of a trail), two triangles per quad.
class BillboardBuilder {
  public:
    explicit BillboardBuilder(Quat cameraRotation) : rotation_(cameraRotation) {}

    // A square of `size` around `centre`.
    void AddSquare(Vec3 centre, float size, Color color);
    // A ribbon piece from a segment's start to its end, `widthA` and `widthB` wide.
    void AddSegment(Vec3 a, float widthA, Vec3 b, float widthB, Color color);

    bool empty() const { return mesh_.vertices.empty(); }
    Mesh Take() { return std::move(mesh_); }

  private:
    void AddQuad(const Vec3 (&corners)[4], const Vec2 (&uv)[4], Color color);
    Quat rotation_;
    Mesh mesh_;
};

}  // namespace engine
