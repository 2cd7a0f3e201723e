/*
 * Checks how scene objects take their world placement from their parents, and how Euler angles
 * survive the way through quaternions. Each test that needs objects builds its own World, so
 * nothing carries over between tests. Placements are set in local space and read back in world
 * space, compared to within 1e-4 per axis.
 */
#include <gtest/gtest.h>

#include "platform/World.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPlacementComposesParentTranslationRotationAndScale) {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent);
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});
    // +Z turned 90 degrees about Y is +X, doubled by the scale.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().position()), {0, 0, 0});
    // Moving the parent moves the cached child placement too.
    parent.transform().SetLocalPosition({0, 5, 0});
    // The parent is still turned and doubled, so the child's offset stays (2, 0, 0) and only the
    // origin changes.
    ExpectNear(child.transform().position(), {2, 5, 0});
}

TEST(Transform, ReparentingKeepsOrResetsTheWorldPlacement) {
    World world;
    SceneObject& a = world.CreateObject("a");
    SceneObject& b = world.CreateObject("b");
    SceneObject& item = world.CreateObject("item");
    a.transform().SetLocalPosition({1, 2, 3});
    b.transform().SetLocalPosition({-4, 0, 0});
    b.transform().SetLocalEulerAngles({0, 0, 90});
    item.transform().SetLocalPosition({5, 5, 5});

    // Keeping the placement means solving for a new local one: b sits at (-4, 0, 0) and is turned
    // 90 degrees about Z, so the local position becomes (5, -9, 5).
    ASSERT_TRUE(item.SetParent(&b, true));
    ExpectNear(item.transform().position(), {5, 5, 5});
    ExpectNear(item.transform().localScale(), {1, 1, 1});

    ASSERT_TRUE(item.SetParent(&a, false));
    const Vec3 local = item.transform().localPosition();
    // Adding is enough because a has neither rotation nor scale.
    ExpectNear(item.transform().position(), a.transform().position() + local);
    EXPECT_EQ(world.roots().size(), 2u);
}

TEST(Transform, RefusesCycles) {
    World world;
    SceneObject& a = world.CreateObject("a");
    SceneObject& b = world.CreateObject("b", &a);
    EXPECT_FALSE(a.SetParent(&b));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.parent(), nullptr);
}

TEST(Transform, EulerRoundTrip) {
    for (Vec3 e : {Vec3{0, 0, 0}, Vec3{10, 20, 30}, Vec3{45, 270, 5}, Vec3{0, 180, 0}}) {
        const Quat q = QuatFromEuler(e);
        const Quat back = QuatFromEuler(EulerFromQuat(q));
        // q and -q are the same rotation, hence the absolute value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
}
