/*
 * Casts rays into a small scene and checks which collider answers, at what distance and with what
 * normal. Tests place objects in the fixture's world, then query the engine's Physics service
 * directly, without running frames in between. Most checks go through a helper that reduces a hit
 * to an object name, while the rest read the hit record itself. GoogleTest builds a new fixture
 * for each test, so the scenes don't mix.
 */
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Physics.h"
#include "support/TestSupport.h"

using engine::BoxCollider;
using engine::Physics;
using engine::Ray;
using engine::SphereCollider;
using engine::Vec3;

namespace {

struct PhysicsFixture : ::testing::Test {
    engine::SceneObject& Box(const char* name, Vec3 at, int layer = 0) {
        auto& o = t.world().CreateObject(name);
        o.transform().SetPosition(at);
        o.SetLayer(layer);
        o.AddComponent<BoxCollider>();
        return o;
    }
    Physics& physics() { return t.engine().Service<Physics>(); }
    const char* HitName(const Ray& ray, float maxDistance = Physics::kUnlimited,
                        int mask = engine::kEverythingMask) {
        // A miss becomes the text "none", which lets tables compare hits and misses alike, so no
        // object here may carry that name.
        auto hit = physics().Raycast(ray, maxDistance, mask);
        return hit ? hit->object().name().c_str() : "none";
    }
    testing_support::TestEngine t;
};

}  // namespace

TEST_F(PhysicsFixture, NearestHitWithinDistanceAndMask) {
    Box("near", {0, 0, 5}, 8);
    Box("far", {0, 0, 10}, 9);
    const Ray ahead({0, 0, 0}, {0, 0, 1});
    // The boxes are one unit deep, so their near faces lie at 4.5 and 9.5. Masking out layer 8
    // makes the ray pass through "near" to reach "far", and a limit of 9.4 stops just short of
    // that one.
    struct Case {
        float maxDistance;
        int mask;
        const char* expected;
    } cases[] = {
        {100, engine::kEverythingMask, "near"},
        {100, engine::LayerBit(9), "far"},
        {100, engine::LayerBit(10), "none"},
        {4.4f, engine::kEverythingMask, "none"},  // the near face is at 4.5
        {4.6f, engine::kEverythingMask, "near"},
        {9.4f, engine::LayerBit(9), "none"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(HitName(ahead, c.maxDistance, c.mask), c.expected)
            << c.maxDistance << " mask " << c.mask;

    auto hit = physics().Raycast(ahead, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(glm::length(hit->point - Vec3(0, 0, 4.5f)), 0, 1e-4f);
    // The normal points back towards the ray's origin, against its direction.
    EXPECT_NEAR(glm::length(hit->normal - Vec3(0, 0, -1)), 0, 1e-4f);
    EXPECT_STREQ(HitName(Ray({0, 3, 0}, {0, 0, 1})), "none");  // passes above both
}

TEST_F(PhysicsFixture, DisabledCollidersAndInactiveObjectsAreNotHit) {
    // Four boxes stand in one line, and the three in front are each ruled out differently:
    // component off, object off, parent off. Failing to honour one of these would report that
    // box's name instead of the last one.
    auto& disabled = Box("disabled", {0, 0, 2});
    disabled.GetComponent<BoxCollider>()->SetEnabled(false);
    auto& inactive = Box("inactive", {0, 0, 4});
    inactive.SetActive(false);
    auto& parent = t.world().CreateObject("hidden parent");
    auto& child = Box("under hidden parent", {0, 0, 6});
    child.SetParent(&parent);
    parent.SetActive(false);
    Box("visible", {0, 0, 8});
    EXPECT_STREQ(HitName(Ray({0, 0, 0}, {0, 0, 1})), "visible");
}

TEST_F(PhysicsFixture, AHitOnAChildReportsTheChildsCollider) {
    auto& parent = t.world().CreateObject("clickable");
    parent.transform().SetPosition({0, 0, 5});
    auto& child = t.world().CreateObject("hitbox", &parent);
    // A zero local offset puts the sphere at its parent's z of 5, and its radius of 0.5 gives the
    // 4.5 below. The parent has no collider of its own.
    child.transform().SetLocalPosition({0, 0, 0});
    auto& sphere = child.AddComponent<SphereCollider>();
    auto hit = physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &sphere);
    EXPECT_EQ(hit->object().parent(), &parent);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
}

TEST_F(PhysicsFixture, CollidersFollowTheirObjectsPlacement) {
    auto& o = Box("turned", {3, 0, 0});
    o.transform().SetEulerAngles({0, 45, 0});
    o.transform().SetLocalScale({2, 1, 4});
    auto* box = o.GetComponent<BoxCollider>();
    // The offset is in local units, so the z scale of 4 turns 0.25 into one world unit along the
    // turned axis.
    box->center = {0, 0, 0.25f};
    // Along the box's own long axis its near face lies half of its scaled length (4) from its
    // shifted centre.
    const Vec3 axis = o.transform().forward();
    const Vec3 centre = o.transform().TransformPoint(box->center);
    // The ray starts 10 before the shifted centre and runs along the box's own axis, so the
    // expected distance doesn't depend on the 45 degree turn.
    auto hit = physics().Raycast(Ray(centre - axis * 10.0f, axis));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10.0f - 2.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(hit->normal, -axis), 1.0f, 1e-4f);

    auto& ball = t.world().CreateObject("ball");
    ball.transform().SetPosition({0, 10, 0});
    ball.transform().SetLocalScale({1, 3, 1});
    ball.AddComponent<SphereCollider>().radius = 1;
    // The ball reaches up to 10 + 3 = 13, which is 7 below the start at 20. Using the x scale of 1
    // would give 9.
    auto top = physics().Raycast(Ray({0, 20, 0}, {0, -1, 0}));
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->distance, 7, 1e-4f);  // radius 1 scaled by the largest axis, 3
}

TEST_F(PhysicsFixture, RaysWithoutDirectionOrStartingInsideHitNothing) {
    Box("box", {0, 0, 0});
    // A zero vector has no direction to normalise, although the box lies straight ahead of this
    // origin.
    EXPECT_STREQ(HitName(Ray({0, 0, -5}, {0, 0, 0})), "none");
    EXPECT_STREQ(HitName(Ray({0, 0, 0}, {0, 0, 1})), "none");
    // Comparisons with NaN are false, so an ordinary range check can let such an origin through.
    EXPECT_STREQ(HitName(Ray({std::nanf(""), 0, -5}, {0, 0, 1})), "none");
}

TEST_F(PhysicsFixture, PickingThroughTheMainCamera) {
    auto& camObject = t.world().CreateObject("cam");
    camObject.SetTag("MainCamera");
    camObject.transform().SetPosition({0, 5, -10});
    camObject.transform().LookAt({0, 0, 0});
    auto& cam = camObject.AddComponent<engine::Camera>();
    Box("dog", {2, 0.5f, 1}, 8);
    // Projects the box's centre to the screen and turns that pixel back into a ray, so the two
    // camera conversions must agree to within the box's half unit. Mask 256 is 1 << 8, the box's
    // layer.
    const Vec3 screen = cam.WorldToScreenPoint({2, 0.5f, 1});
    auto hit = physics().Raycast(cam.ScreenPointToRay({screen.x, screen.y}), 100, 256);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "dog");
}
