/*
 * Checks how the camera travels to placements, how a screen point finds the object under it, and
 * how flat shapes test a point. In the camera tests SetTarget starts a move, Frames advances it,
 * and one further frame after the fade reaches 1 makes the target current and calls the callback.
 * The picking tests build a parent with a collider child, then ask for the object under a point or
 * push pointer events and count the clicks the parent receives. Each test gets a fresh fixture and
 * with it a world of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraControl.h"
#include "camera/CameraTarget.h"
#include "camera/ClickBehaviorZoomTo.h"
#include "camera/ClickRayCast.h"
#include "camera/ColShapes.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestSupport.h"

namespace game {
namespace {

using engine::Vec3;

// Steps of 1/8 s keep the fade sums exact.
constexpr float kStep = 0.125f;

// Holds a camera whose control has already run a frame, so a test can give it a target at once.
// With fadeSpeed 1 the seconds of a move equal the square root of its distance.
class CameraControlTest : public ::testing::Test {
  protected:
    CameraControlTest() {
        engine::SceneObject& cam = t.world().CreateObject("MainCamera");
        control = &cam.AddComponent<CameraControl>();
        control->fadeSpeed = 1;
        t.Frames(1, kStep);  // starts: the placements exist at the origin
    }
    engine::SceneObject& Placement(const char* name, Vec3 at) {
        engine::SceneObject& o = t.world().CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<CameraTarget>();
        return o;
    }
    Vec3 position() const { return control->transform().position(); }

    testing_support::TestEngine t;
    CameraControl* control = nullptr;
};

// A move of 4 units takes 2 s, which is 16 steps of 1/8 s; one of 1 unit takes 1 s, or 8 steps. A
// fade of 1 is not yet the arrival: the callback and the new current target come one frame later.
TEST_F(CameraControlTest, MoveTakesSquareRootOfDistanceOverSpeed) {
    struct Case {
        float distance;
        int framesToFull;  // sqrt(distance) / fadeSpeed seconds
    };
    for (const Case c : {Case{4, 16}, Case{1, 8}}) {
        SCOPED_TRACE(c.distance);
        // The first pass leaves the camera at x = 4. Without the way back to the origin the second
        // move would be 3 units long instead of 1.
        control->transform().SetPosition({0, 0, 0});
        control->Init();
        engine::SceneObject& target = Placement("target", {c.distance, 0, 0});
        int arrived = 0;
        control->SetTarget(&target, [&] { ++arrived; });
        EXPECT_FALSE(CameraControl::IsTargetReached());
        EXPECT_FALSE(control->IsInOverview());
        t.Frames(c.framesToFull - 1, kStep);
        EXPECT_LT(control->fadeCurrent(), 1.0f);
        t.Frames(1, kStep);
        EXPECT_FLOAT_EQ(control->fadeCurrent(), 1.0f);
        EXPECT_EQ(arrived, 0);
        t.Frames(1, kStep);  // the final jump
        EXPECT_EQ(arrived, 1);
        EXPECT_TRUE(CameraControl::IsTargetReached());
        EXPECT_EQ(control->currentTarget(), target.GetComponent<CameraTarget>());
        EXPECT_FLOAT_EQ(position().x, c.distance);
        t.world().DestroyImmediate(target);
    }
}

// Eight of the 16 frames to a bring the camera to x = 2. From there b is 4 units away along z, so
// the new move takes 2 s again; an object named TempTarget stands in as its starting point.
TEST_F(CameraControlTest, RedirectingMidMoveStartsFromWhereTheCameraIs) {
    engine::SceneObject& a = Placement("a", {4, 0, 0});
    engine::SceneObject& b = Placement("b", {2, 0, 4});
    control->SetTarget(&a);
    t.Frames(8, kStep);  // halfway
    ASSERT_NEAR(position().x, 2, 1e-4);
    control->SetTarget(&b);
    EXPECT_EQ(control->currentTarget()->object().name(), "TempTarget");
    EXPECT_FLOAT_EQ(control->distanceMultiplier(), 2);  // sqrt of the 4 units left
    // One step is 0.125 / 2 = 1/16 of the fade, and 1/16 of 4 units is 0.25 in z while x stays.
    t.Frames(1, kStep);
    EXPECT_NEAR(position().x, 2, 1e-4);
    EXPECT_NEAR(position().z, 0.25, 1e-4);
    t.Frames(17, kStep);
    EXPECT_EQ(control->currentTarget(), b.GetComponent<CameraTarget>());
}

// The repeated request drops the first callback unheard and leaves the fade where it was after 3
// of its 8 frames. Once the camera has arrived, a further request does not call its callback.
TEST_F(CameraControlTest, AskingForTheSamePlacementOnlyReplacesTheCallback) {
    engine::SceneObject& a = Placement("a", {1, 0, 0});
    std::string heard;
    control->SetTarget(&a, [&] { heard += "first"; });
    t.Frames(3, kStep);
    const float fade = control->fadeCurrent();
    control->SetTarget(&a, [&] { heard += "second"; });
    EXPECT_FLOAT_EQ(control->fadeCurrent(), fade);
    t.Frames(10, kStep);
    EXPECT_EQ(heard, "second");
    control->SetTarget(&a, [&] { heard += "third"; });  // already there
    t.Frames(2, kStep);
    EXPECT_EQ(heard, "second");
    EXPECT_TRUE(control->TargetReached());
}

// While paused, the fade stays at 0 for 20 frames, though 9 would be enough to arrive. SkipFade
// then ends the move without a frame passing, and Overview leads back to the origin as an ordinary
// move of 1 unit.
TEST_F(CameraControlTest, PausedCameraStaysAndOverviewReturns) {
    engine::SceneObject& a = Placement("a", {1, 0, 0});
    EXPECT_TRUE(control->IsInOverview());
    control->paused = true;
    control->SetTarget(&a);
    t.Frames(20, kStep);
    EXPECT_FLOAT_EQ(control->fadeCurrent(), 0);
    control->paused = false;
    control->SkipFade();
    EXPECT_FLOAT_EQ(position().x, 1);
    control->Overview();
    t.Frames(10, kStep);
    EXPECT_TRUE(control->IsInOverview());
    EXPECT_FLOAT_EQ(position().x, 0);
}

// A main camera at the origin looking along +Z over a 1280 x 720 screen; the centre of the
// screen looks straight ahead.
class PickingTest : public ::testing::Test {
  protected:
    PickingTest() {
        engine::SceneObject& cam = t.world().CreateObject("MainCamera");
        cam.SetTag(engine::Camera::kMainCameraTag);
        cam.AddComponent<engine::Camera>();
        t.world().CreateObject("clicks").AddComponent<ClickRayCast>();
    }
    // A clickable: the object with a collider child on `layer` at `at`.
    engine::SceneObject& Clickable(const char* name, Vec3 at, int layer = 8) {
        engine::SceneObject& o = t.world().CreateObject(name);
        o.transform().SetPosition(at);
        engine::SceneObject& col = t.world().CreateObject(std::string(name) + "_collider");
        col.SetParent(&o, false);
        col.SetLayer(layer);
        col.AddComponent<engine::SphereCollider>();
        return o;
    }
    std::string Picked(int x, int y, int mask) {
        engine::SceneObject* o = ClickRayCast::GetObjectUnderPoint(t.world(), x, y, mask);
        return o ? o->name() : "none";
    }
    testing_support::TestEngine t;
};

// The mask has one bit for each layer: 256 is 1 << 8 for the dog, 512 is 1 << 9 for the gift, and
// -1 has every bit set.
TEST_F(PickingTest, HitGivesTheParentOfTheColliderWithinTheMask) {
    Clickable("dog", {0, 0, 5}, 8);
    Clickable("gift", {3, 0, 5}, 9);
    Clickable("far", {-60, 0, 150}, 8);  // 161 units away
    const int cx = 640, cy = 360;
    // Projecting the gift through the camera keeps the test independent of the field of view.
    const int giftX =
        static_cast<int>(engine::Camera::main(t.world())->WorldToScreenPoint({3, 0, 5}).x);
    struct Case {
        int x, y, mask;
        const char* expected;
    };
    const Case cases[] = {
        {cx, cy, 256, "dog"},     {cx, cy, 512, "none"},  // the dog's layer is outside the mask
        {giftX, cy, 512, "gift"}, {giftX, cy, 256, "none"}, {5, 5, -1, "none"},  // empty space
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picked(c.x, c.y, c.mask), c.expected) << c.x << "," << c.y << " " << c.mask;
    EXPECT_EQ(ClickRayCast::GetObjectUnderPoint(cx, cy), t.world().Find("dog"));
    const int farX =
        static_cast<int>(engine::Camera::main(t.world())->WorldToScreenPoint({-60, 0, 150}).x);
    EXPECT_EQ(Picked(farX, cy, -1), "none");  // beyond 100 units
}

class CountClicks : public engine::Component, public ClickReceiver {
    ENGINE_COMPONENT(CountClicks)
  public:
    int clicks = 0;
    void OnUserClick() override { ++clicks; }
};

// A press on left released over right counts for neither, and a release over empty space at x = 10
// drops the press on right.
TEST_F(PickingTest, PressAndReleaseOverTheSameObjectClicks) {
    auto& left = Clickable("left", {-1, 0, 5}).AddComponent<CountClicks>();
    auto& right = Clickable("right", {1, 0, 5}).AddComponent<CountClicks>();
    auto* cam = engine::Camera::main(t.world());
    // Window coordinates, origin top left.
    const float leftX = cam->WorldToScreenPoint({-1, 0, 5}).x;
    const float rightX = cam->WorldToScreenPoint({1, 0, 5}).x;
    // Press and release go into separate frames. Row 360 is the middle of the 720-pixel screen, so
    // it is the same from either origin and only x has to be projected.
    auto tap = [&](float downX, float upX) {
        t.input().Push(engine::PointerDown{0, {downX, 360}});
        t.Frames(1);
        t.input().Push(engine::PointerUp{0, {upX, 360}});
        t.Frames(1);
    };
    tap(leftX, leftX);
    EXPECT_EQ(left.clicks, 1);
    tap(leftX, rightX);
    tap(rightX, 10);
    EXPECT_EQ(left.clicks, 1);
    EXPECT_EQ(right.clicks, 0);
}

// The button covers x 560 to 640 and y 310 to 410, and the dog is centred at x = 640. The tap at
// 620 goes to the button alone; the one at 670 is 30 pixels past the button's edge.
TEST_F(PickingTest, ATapOnACanvasButtonDrawnOverTheDogClicksTheButtonAndNotTheDog) {
    auto& dog = Clickable("dog", {0, 0, 5}).AddComponent<CountClicks>();
    // A button over the left half of the dog (canvas space, origin bottom left).
    engine::SceneObject& canvas = t.world().CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& button = t.world().CreateObject("button", &canvas);
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {560, 310};
    rect.sizeDelta = {80, 100};
    button.AddComponent<engine::Image>();
    int pressed = 0;
    button.AddComponent<engine::Button>().onClick.AddListener([&] { ++pressed; });
    auto tap = [&](float x) {
        t.input().Push(engine::PointerDown{0, {x, 360}});
        t.Frames(1);
        t.input().Push(engine::PointerUp{0, {x, 360}});
        t.Frames(2);
    };
    tap(620);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(dog.clicks, 0);
    tap(670);  // beside the button the dog is tapped
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(dog.clicks, 1);
}

// Sends the click straight to the receivers on the shelf, without pointer or ray. No frame runs
// afterwards, so the shelf is checked as the next target, not as the current one.
TEST_F(PickingTest, ClickZoomsTheCameraToTheObject) {
    engine::SceneObject& cam = *t.world().Find("MainCamera");
    auto& control = cam.AddComponent<CameraControl>();
    t.Frames(1);
    engine::SceneObject& shelf = Clickable("shelf", {0, 0, 5});
    shelf.AddComponent<CameraTarget>();
    shelf.AddComponent<ClickBehaviorZoomTo>();
    shelf.Notify<ClickReceiver>([](ClickReceiver& r) { r.OnUserClick(); });
    EXPECT_EQ(control.nextTarget(), shelf.GetComponent<CameraTarget>());
}

// Sizes are full extents, so 4 gives a radius of 2. The point {3, 50, 1} is exactly 2 from the
// circle's centre and counts despite its height; {-1.01, 0, 0} misses the rectangle by 0.01.
TEST(ColShapes, EdgesCountAsInsideAndHeightIsIgnored) {
    const ColCircle circle({1, 0, 1}, {4, 1, 4});  // radius 2
    const ColRect rect({0, 0, 0}, {2, 1, 4});      // x -1..1, z -2..2
    struct Case {
        Vec3 p;
        bool inCircle, inRect;
    };
    const Case cases[] = {
        {{3, 50, 1}, true, false},                                  // on the rim, high up
        {{1, 0, 3.01f}, false, false},  {{1, 0, -2}, false, true},  // the rectangle's corner
        {{-1.01f, 0, 0}, false, false}, {{0.5f, -9, 1.5f}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(circle.IsIn(c.p), c.inCircle) << c.p.x << "," << c.p.z;
        EXPECT_EQ(rect.IsIn(c.p), c.inRect) << c.p.x << "," << c.p.z;
    }
}

}  // namespace
}  // namespace game
