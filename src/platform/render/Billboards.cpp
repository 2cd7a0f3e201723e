/*
 * Collects quads in the builder's mesh: AddSquare and AddSegment work out four corners from the
 * camera's rotation, AddQuad appends them with their triangles, and Take moves the result out.
 */
#include "platform/render/Billboards.h"

namespace engine {

void BillboardBuilder::AddQuad(const Vec3 (&corners)[4], const Vec2 (&uv)[4], Color color) {
    // Indices count from the vertices already present, so this must be read before pushing: the
    // second quad has base 4 and gets 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; i < 4; ++i) {
        mesh_.vertices.push_back(corners[i]);
        mesh_.uv.push_back(uv[i]);
        mesh_.colors.push_back({color.r, color.g, color.b, color.a});
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void BillboardBuilder::AddSquare(Vec3 centre, float size, Color color) {
    const Vec3 right = rotation_ * Vec3(size * 0.5f, 0, 0);
    const Vec3 up = rotation_ * Vec3(0, size * 0.5f, 0);
    AddQuad({centre - right - up, centre + right - up, centre + right + up, centre - right + up},
            {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, color);
}

void BillboardBuilder::AddSegment(Vec3 a, float widthA, Vec3 b, float widthB, Color color) {
    const Vec3 up = rotation_ * Vec3(0, 0.5f, 0);
    AddQuad({a - up * widthA, b - up * widthB, b + up * widthB, a + up * widthA},
            {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, color);
}

}  // namespace engine
