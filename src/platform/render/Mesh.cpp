#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>
#include <unordered_map>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The three vertices must already be in the mesh with outward normals, because both the size test
// and the winding are worked out from them.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = mesh.vertices[a];
    const Vec3 cross = glm::cross(mesh.vertices[b] - pa, mesh.vertices[c] - pa);
    // The cross product's length is twice the triangle's area, so its squared length is near zero
    // when two corners coincide. The test also keeps out triangles whose direction would be too
    // weak to compare with the normals.
    if (glm::dot(cross, cross) < 1e-14f)
        return;  // collapsed at a pole
    // The cameras mirror Z when they project, so a triangle whose edges turn around its outward
    // normal (the usual right-hand order) would show clockwise: such triangles are reversed.
    const Vec3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    if (glm::dot(cross, outward) > 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Pushing to all three arrays together keeps them the same length, so one index is valid in each
// of them. The returned index is what the triangle helpers expect.
std::uint32_t AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(uv);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// The angle of column `c` of `columns` round a ring; the last column is the first again, exactly,
// so that the seam's two columns of vertices share their positions.
float Around(int c, int columns) {
    return c == columns ? 0.0f : 2 * kPi * static_cast<float>(c) / static_cast<float>(columns);
}

// Two triangles over the four corners, given around the quad.
void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Both triangles share the diagonal a-c. Where a quad touches a pole, two of its corners
    // coincide and just one of the two triangles survives.
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// Joins rings of `columns + 1` vertices each (the seam is doubled for the picture coordinates).
void StitchRings(Mesh& mesh, std::uint32_t first, int rings, int columns) {
    // The rings must lie one after another in the vertex array, starting at `first`. With 24
    // columns the stride is 25, so for first = 0, r = 1 and c = 2 the quad is 27, 28, 53, 52.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t a =
                first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            AddQuad(mesh, a, a + 1, a + 1 + stride, a + stride);
        }
}

Mesh MakeCube() {
    Mesh mesh;
    mesh.name = "Cube";
    const std::array<Vec3, 6> normals = {Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                         Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
    // Each face gets four vertices of its own, 24 in all, because a corner shared between faces
    // could not carry three different normals.
    for (const Vec3 n : normals) {
        // Two axes across the face.
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : glm::cross(Vec3(0, 1, 0), n);
        // For n = (1, 0, 0), u is (0, 0, -1) and v is (0, 1, 0), so pictures stand upright on the
        // side faces. The top and bottom need the fixed u above, since crossing the Y axis with
        // itself gives zero.
        const Vec3 v = glm::cross(n, u);
        const Vec3 centre = n * 0.5f;
        const std::uint32_t a = AddVertex(mesh, centre - u * 0.5f - v * 0.5f, n, {0, 0});
        const std::uint32_t b = AddVertex(mesh, centre + u * 0.5f - v * 0.5f, n, {1, 0});
        const std::uint32_t c = AddVertex(mesh, centre + u * 0.5f + v * 0.5f, n, {1, 1});
        const std::uint32_t d = AddVertex(mesh, centre - u * 0.5f + v * 0.5f, n, {0, 1});
        AddQuad(mesh, a, b, c, d);
    }
    return mesh;
}

// Rings from the top pole down; each ring has a height offset so that a capsule can put its
// two half balls apart.
struct Ring {
    float polar;   // 0 at the top pole, pi at the bottom
    float offset;  // added to y
};

void AddRoundRings(Mesh& mesh, const std::vector<Ring>& rings, int columns, float radius,
                   float totalHeight) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // Exactly 0 at the poles, so that a pole's vertices share one position.
        const float sinP = std::abs(rings[r].polar - kPi) < 1e-6f ? 0.0f : std::sin(rings[r].polar);
        const float cosP = std::cos(rings[r].polar);
        for (int c = 0; c <= columns; ++c) {
            const float around = Around(c, columns);
            const Vec3 n(sinP * std::cos(around), cosP, sinP * std::sin(around));
            const Vec3 p = n * radius + Vec3(0, rings[r].offset, 0);
            const float v = 0.5f + p.y / totalHeight;
            AddVertex(mesh, p, n, {static_cast<float>(c) / static_cast<float>(columns), v});
        }
    }
    StitchRings(mesh, first, static_cast<int>(rings.size()), columns);
}

Mesh MakeSphere() {
    Mesh mesh;
    mesh.name = "Sphere";
    constexpr int kRings = 16;
    std::vector<Ring> rings;
    // Both poles are included, which gives 17 rings of 25 vertices.
    for (int r = 0; r <= kRings; ++r)
        rings.push_back({kPi * static_cast<float>(r) / kRings, 0});
    AddRoundRings(mesh, rings, 24, 0.5f, 1.0f);
    return mesh;
}

Mesh MakeCapsule() {
    Mesh mesh;
    mesh.name = "Capsule";
    constexpr int kRings = 16;  // even: the equator is a ring of its own
    std::vector<Ring> rings;
    for (int r = 0; r <= kRings / 2; ++r)
        rings.push_back({kPi * static_cast<float>(r) / kRings, 0.5f});
    // The equator is added a second time, now half a unit down. Stitching the two equators, at y =
    // 0.5 and y = -0.5, forms the straight side, and the poles land at y = 1 and y = -1.
    for (int r = kRings / 2; r <= kRings; ++r)
        rings.push_back({kPi * static_cast<float>(r) / kRings, -0.5f});
    AddRoundRings(mesh, rings, 24, 0.5f, 2.0f);
    return mesh;
}

Mesh MakeCylinder() {
    Mesh mesh;
    mesh.name = "Cylinder";
    constexpr int kColumns = 24;
    const auto side = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row < 2; ++row) {
        const float y = row == 0 ? 1.0f : -1.0f;
        for (int c = 0; c <= kColumns; ++c) {
            const float around = Around(c, kColumns);
            const Vec3 n(std::cos(around), 0, std::sin(around));
            AddVertex(mesh, n * 0.5f + Vec3(0, y, 0), n,
                      {static_cast<float>(c) / kColumns, row == 0 ? 1.0f : 0.0f});
        }
    }
    StitchRings(mesh, side, 2, kColumns);
    for (const float y : {1.0f, -1.0f}) {
        const Vec3 n(0, y, 0);
        const std::uint32_t centre = AddVertex(mesh, Vec3(0, y, 0), n, {0.5f, 0.5f});
        for (int c = 0; c < kColumns; ++c) {
            const float a0 = Around(c, kColumns);
            const float a1 = Around(c + 1, kColumns);
            const Vec3 p0(std::cos(a0) * 0.5f, y, std::sin(a0) * 0.5f);
            const Vec3 p1(std::cos(a1) * 0.5f, y, std::sin(a1) * 0.5f);
            const std::uint32_t i0 = AddVertex(mesh, p0, n, {0.5f + p0.x, 0.5f + p0.z});
            const std::uint32_t i1 = AddVertex(mesh, p1, n, {0.5f + p1.x, 0.5f + p1.z});
            AddTriangle(mesh, centre, i0, i1);
        }
    }
    return mesh;
}

Mesh MakePlane() {
    Mesh mesh;
    mesh.name = "Plane";
    constexpr int kCells = 10;
    for (int row = 0; row <= kCells; ++row)
        for (int c = 0; c <= kCells; ++c) {
            const float u = static_cast<float>(c) / kCells;
            const float v = static_cast<float>(row) / kCells;
            // Eleven points per row bound ten cells. Row 3, column 7 gives u = 0.7 and v = 0.3,
            // hence the position (2, 0, -2).
            AddVertex(mesh, Vec3(10 * u - 5, 0, 10 * v - 5), Vec3(0, 1, 0), {u, v});
        }
    StitchRings(mesh, 0, kCells + 1, kCells);
    return mesh;
}

Mesh MakeQuad() {
    Mesh mesh;
    mesh.name = "Quad";
    const Vec3 n(0, 0, -1);
    const std::uint32_t a = AddVertex(mesh, {-0.5f, -0.5f, 0}, n, {0, 0});
    const std::uint32_t b = AddVertex(mesh, {0.5f, -0.5f, 0}, n, {1, 0});
    const std::uint32_t c = AddVertex(mesh, {0.5f, 0.5f, 0}, n, {1, 1});
    const std::uint32_t d = AddVertex(mesh, {-0.5f, 0.5f, 0}, n, {0, 1});
    AddQuad(mesh, a, b, c, d);
    return mesh;
}

MeshPtr Finished(Mesh mesh) {
    MarkClosedSurface(mesh);
    return std::make_shared<const Mesh>(std::move(mesh));
}

// One number for each distinct vertex position.
std::vector<std::uint32_t> WeldedPositions(const Mesh& mesh) {
    struct PositionHash {
        std::size_t operator()(const Vec3& p) const {
            std::size_t h = std::bit_cast<std::uint32_t>(p.x);
            h = h * 0x9E3779B97F4A7C15ull ^ std::bit_cast<std::uint32_t>(p.y);
            return h * 0x9E3779B97F4A7C15ull ^ std::bit_cast<std::uint32_t>(p.z);
        }
    };
    std::unordered_map<Vec3, std::uint32_t, PositionHash> ids;
    ids.reserve(mesh.vertices.size());
    std::vector<std::uint32_t> welded(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 position = mesh.vertices[i] + Vec3(0.0f);  // -0 and +0 are one place
        welded[i] = ids.try_emplace(position, static_cast<std::uint32_t>(ids.size())).first->second;
    }
    return welded;
}

std::uint32_t Root(std::vector<std::uint32_t>& parent, std::uint32_t i) {
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

bool ClosedAndFacingOut(const Mesh& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0)
        return false;
    for (const std::uint32_t i : mesh.indices)
        if (i >= mesh.vertices.size())
            return false;
    const std::vector<std::uint32_t> welded = WeldedPositions(mesh);
    std::vector<std::uint64_t> edges;
    edges.reserve(mesh.indices.size());
    auto edge = [](std::uint32_t from, std::uint32_t to) {
        return std::uint64_t{from} << 32 | std::uint64_t{to};
    };
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const std::uint32_t a = welded[mesh.indices[t]];
        const std::uint32_t b = welded[mesh.indices[t + 1]];
        const std::uint32_t c = welded[mesh.indices[t + 2]];
        if (a == b || b == c || c == a)
            continue;  // a sliver with no area closes nothing
        edges.insert(edges.end(), {edge(a, b), edge(b, c), edge(c, a)});
    }
    if (edges.empty())
        return false;
    std::sort(edges.begin(), edges.end());
    // Each directed edge once, and its reverse once: the surface has no rim, no fin where three
    // triangles meet, and its pieces are each turned one way throughout.
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (i + 1 < edges.size() && edges[i + 1] == edges[i])
            return false;
        const std::uint64_t reverse =
            edge(static_cast<std::uint32_t>(edges[i]), static_cast<std::uint32_t>(edges[i] >> 32));
        if (!std::binary_search(edges.begin(), edges.end(), reverse))
            return false;
    }
    // Which way each piece is turned: the volume it encloses has the sign of its winding. Front
    // faces run clockwise round their outward normal here (see AddTriangle), so a piece that
    // faces out encloses a negative volume.
    std::uint32_t positions = 0;
    for (const std::uint32_t w : welded)
        positions = std::max(positions, w + 1);
    std::vector<std::uint32_t> parent(positions);
    std::iota(parent.begin(), parent.end(), 0u);
    for (const std::uint64_t e : edges)
        parent[Root(parent, static_cast<std::uint32_t>(e >> 32))] =
            Root(parent, static_cast<std::uint32_t>(e));
    const Vec3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
    std::vector<double> volume(positions, 0.0);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::dvec3 a(mesh.vertices[mesh.indices[t]] - centre);
        const glm::dvec3 b(mesh.vertices[mesh.indices[t + 1]] - centre);
        const glm::dvec3 c(mesh.vertices[mesh.indices[t + 2]] - centre);
        volume[Root(parent, welded[mesh.indices[t]])] += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    const glm::dvec3 size(mesh.boundsMax - mesh.boundsMin);
    const double tiny = 1e-9 * std::max({size.x * size.y * size.z, 1e-12});
    for (std::uint32_t p = 0; p < positions; ++p)
        if (Root(parent, p) == p && !(volume[p] < -tiny))
            return false;
    return true;
}

}  // namespace

void MarkClosedSurface(Mesh& mesh) {
    mesh.boundsMin = mesh.boundsMax = mesh.vertices.empty() ? Vec3(0) : mesh.vertices.front();
    for (const Vec3& p : mesh.vertices) {
        mesh.boundsMin = glm::min(mesh.boundsMin, p);
        mesh.boundsMax = glm::max(mesh.boundsMax, p);
    }
    mesh.closedSurface = ClosedAndFacingOut(mesh);
}

const MeshPtr& PrimitiveMeshPtr(PrimitiveShape shape) {
    // Immutable once made, so sharing them between engines and tests is safe.
    static const std::array<MeshPtr, 6> meshes = {Finished(MakeCube()),     Finished(MakeSphere()),
                                                  Finished(MakeCylinder()), Finished(MakeCapsule()),
                                                  Finished(MakePlane()),    Finished(MakeQuad())};
    const auto index = static_cast<std::size_t>(shape);
    return meshes[index < meshes.size() ? index : 0];
}

const Mesh& PrimitiveMesh(PrimitiveShape shape) {
    return *PrimitiveMeshPtr(shape);
}

}  // namespace engine
