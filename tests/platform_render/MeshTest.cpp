/*
 * Checks the built-in primitive meshes and the marking of closed surfaces. Two tests walk kShapes:
 * one looks at the index, normal and uv data and the size, the other views the triangles through a
 * real camera to check their winding. The closed-surface test makes damaged or combined meshes
 * with small helpers that work on copies, so the shared primitives stay as they are.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "support/TestSupport.h"

using engine::PrimitiveShape;
using engine::Vec3;

namespace {

struct ShapeCase {
    PrimitiveShape shape;
    Vec3 extent;  // full size along each axis
};

constexpr ShapeCase kShapes[] = {
    {PrimitiveShape::Cube, {1, 1, 1}},     {PrimitiveShape::Sphere, {1, 1, 1}},
    {PrimitiveShape::Cylinder, {1, 2, 1}}, {PrimitiveShape::Capsule, {1, 2, 1}},
    {PrimitiveShape::Plane, {10, 0, 10}},  {PrimitiveShape::Quad, {1, 1, 0}},
};

}  // namespace

TEST(PrimitiveMesh, ShapesAreWellFormedAndOfTheirSize) {
    for (const ShapeCase& c : kShapes) {
        const engine::Mesh& mesh = engine::PrimitiveMesh(c.shape);
        SCOPED_TRACE(mesh.name);
        ASSERT_GT(mesh.triangleCount(), 0u);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
        ASSERT_EQ(mesh.uv.size(), mesh.vertices.size());
        EXPECT_TRUE(std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                [&](std::uint32_t i) { return i < mesh.vertices.size(); }));
        // Starts beyond the shapes' extents, so the first vertex sets both bounds.
        Vec3 low(1e9f), high(-1e9f);
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            low = glm::min(low, mesh.vertices[i]);
            high = glm::max(high, mesh.vertices[i]);
            EXPECT_NEAR(glm::length(mesh.normals[i]), 1, 1e-4f);
            EXPECT_TRUE(mesh.uv[i].x >= 0 && mesh.uv[i].x <= 1 && mesh.uv[i].y >= 0 &&
                        mesh.uv[i].y <= 1);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], c.extent[axis], 1e-4f) << "axis " << axis;
            // Low and high cancel out when the shape is centred on the origin, such as -1 and 1
            // for the cylinder's height.
            EXPECT_NEAR(high[axis] + low[axis], 0, 1e-4f) << "axis " << axis;
        }
    }
    EXPECT_EQ(engine::PrimitiveMesh(PrimitiveShape::Cube).triangleCount(), 12u);
    EXPECT_EQ(engine::PrimitiveMesh(PrimitiveShape::Quad).triangleCount(), 2u);
}

TEST(PrimitiveMesh, FacesTowardsTheCameraRunCounterClockwiseOnScreen) {
    testing_support::TestEngine t;
    auto& o = t.world().CreateObject("cam");
    auto& cam = o.AddComponent<engine::Camera>();
    const Vec3 eyes[] = {{0.3f, 0.8f, -6}, {5, 2, 1}, {-1, -4, 3}, {0.1f, 7, 0.2f}};
    for (const ShapeCase& c : kShapes) {
        const engine::Mesh& mesh = engine::PrimitiveMesh(c.shape);
        SCOPED_TRACE(mesh.name);
        int facing = 0;
        for (const Vec3 eye : eyes) {
            o.transform().SetPosition(eye);
            o.transform().LookAt({0, 0, 0});
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const Vec3 a = mesh.vertices[mesh.indices[i]];
                const Vec3 b = mesh.vertices[mesh.indices[i + 1]];
                const Vec3 d = mesh.vertices[mesh.indices[i + 2]];
                const Vec3 normal = mesh.normals[mesh.indices[i]] +
                                    mesh.normals[mesh.indices[i + 1]] +
                                    mesh.normals[mesh.indices[i + 2]];
                // The flat face's own normal, turned outwards like the vertex normals.
                Vec3 face = glm::normalize(glm::cross(b - a, d - a));
                // The cross product follows the winding, which is what is under test. Turning it
                // to the side of the vertex normals makes "facing the camera" independent of
                // winding, so a wrongly wound triangle is still examined and fails at the area.
                if (glm::dot(face, normal) < 0)
                    face = -face;
                const Vec3 centre = (a + b + d) / 3.0f;
                // Scaling by the length makes 0.05 a cosine: faces turned more than about 87
                // degrees from the eye are left out, as their screen area is too near zero for a
                // sure sign.
                if (glm::dot(face, eye - centre) < 0.05f * glm::length(eye - centre))
                    continue;  // facing away, or seen edge on
                ++facing;
                const Vec3 sa = cam.WorldToScreenPoint(a);
                const Vec3 sb = cam.WorldToScreenPoint(b);
                const Vec3 sd = cam.WorldToScreenPoint(d);
                if (std::min({sa.z, sb.z, sd.z}) < cam.nearClipPlane)
                    continue;  // partly behind the camera: not a screen triangle
                // Twice the signed area, positive for counter-clockwise with y up: (0, 0), (1, 0),
                // (0, 1) gives 1 * 1 - 0 * 0 = 1.
                const float area = (sb.x - sa.x) * (sd.y - sa.y) - (sd.x - sa.x) * (sb.y - sa.y);
                ASSERT_GT(area, 0)
                    << "triangle " << i / 3 << " from " << eye.x << "," << eye.y << "," << eye.z;
            }
        }
        // Catches a shape whose triangles were all passed over as turned away.
        EXPECT_GT(facing, 0);
    }
}

namespace {

engine::Mesh Copy(PrimitiveShape shape) {
    return engine::PrimitiveMesh(shape);
}

engine::Mesh WithoutLastTriangle(engine::Mesh mesh) {
    // Needs at least one triangle: sizes are unsigned, so 0 - 3 would wrap to a huge number.
    mesh.indices.resize(mesh.indices.size() - 3);
    return mesh;
}

engine::Mesh InsideOut(engine::Mesh mesh) {
    // Exchanging two corners reverses the winding; the normals are left alone, so only the index
    // order differs from the original.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    return mesh;
}

// The second mesh's triangles added to the first's, moved along x.
engine::Mesh Joined(engine::Mesh mesh, const engine::Mesh& other, float offset) {
    // The other mesh's indices count from its own vertex 0, so they are shifted by the vertices
    // already here. Normals and uv are not extended and no longer match the vertices in number.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& p : other.vertices)
        mesh.vertices.push_back(p + Vec3(offset, 0, 0));
    for (const std::uint32_t i : other.indices)
        mesh.indices.push_back(first + i);
    return mesh;
}

}  // namespace

TEST(MeshClosedSurface, OnlyRimlessShapesFacingOutAreClosed) {
    const engine::Mesh cube = Copy(PrimitiveShape::Cube);
    // Closed means no open edge, each separate piece facing out, and no surface laid over another.
    // The doubled cube's copies share positions but no vertex numbers, so corners have to be
    // matched by place. An empty mesh is not closed.
    const struct {
        const char* what;
        engine::Mesh mesh;
        bool closed;
    } cases[] = {
        {"cube", cube, true},
        {"cylinder", Copy(PrimitiveShape::Cylinder), true},
        {"capsule", Copy(PrimitiveShape::Capsule), true},
        {"plane", Copy(PrimitiveShape::Plane), false},
        {"quad", Copy(PrimitiveShape::Quad), false},
        {"cube with a hole", WithoutLastTriangle(cube), false},
        {"cube inside out", InsideOut(cube), false},
        {"two cubes apart", Joined(cube, cube, 3), true},
        {"a cube and one inside out", Joined(cube, InsideOut(cube), 3), false},
        {"a cube and a quad", Joined(cube, Copy(PrimitiveShape::Quad), 3), false},
        {"a cube drawn twice", Joined(cube, cube, 0), false},
        {"nothing", engine::Mesh{}, false},
    };
    for (const auto& c : cases) {
        // Marking writes into the mesh, and the cases are const.
        engine::Mesh mesh = c.mesh;
        engine::MarkClosedSurface(mesh);
        EXPECT_EQ(mesh.closedSurface, c.closed) << c.what;
    }
    EXPECT_EQ(engine::PrimitiveMesh(PrimitiveShape::Cube).closedSurface, true) << "made marked";
    // Joined leaves the bounds as the first cube had them, so a maximum of 3 + 0.5 = 3.5 shows
    // that marking works them out anew.
    engine::Mesh two = Joined(cube, cube, 3);
    engine::MarkClosedSurface(two);
    EXPECT_EQ(two.boundsMin, Vec3(-0.5f));
    EXPECT_EQ(two.boundsMax, Vec3(3.5f, 0.5f, 0.5f));
}
