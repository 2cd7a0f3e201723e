/*
 * Drives the gesture recognizers with synthetic pointer events and checks which callbacks reach a
 * listener on the same object. Events are pushed into the input first and take effect when the
 * next frame runs, so a gesture's speed is set by the number of frames it is spread over. The
 * listener writes every callback into one list, which lets a test check the order across gesture
 * kinds as well as the absence of unwanted ones.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Script.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TestEngine;

namespace {
// Implements all five listener interfaces in one component so that their calls share a single
// sequence. Swipes and drags are also copied whole for checks on direction and movement.
struct Listener : Component,
                  TapListener,
                  DragListener,
                  SwipeListener,
                  FingerDownListener,
                  FingerUpListener {
    ENGINE_COMPONENT(Listener)
  public:
    std::vector<std::string> events;
    std::vector<SwipeGesture> swipes;
    std::vector<DragGesture> drags;
    void OnTap(const TapGesture&) override { events.push_back("tap"); }
    void OnDrag(const DragGesture& d) override {
        drags.push_back(d);
        // Any phase other than Started and Updated is logged as the end.
        events.push_back(d.phase == GesturePhase::Started   ? "drag-start"
                         : d.phase == GesturePhase::Updated ? "drag-update"
                                                            : "drag-end");
    }
    void OnSwipe(const SwipeGesture& s) override {
        swipes.push_back(s);
        events.push_back("swipe");
    }
    void OnFingerDown(const FingerEvent&) override { events.push_back("down"); }
    void OnFingerUp(const FingerEvent&) override { events.push_back("up"); }
};

// The world inside t owns the listener, so l is valid only as long as t and the object live.
struct GestureFixture : ::testing::Test {
    TestEngine t;
    Listener* l = nullptr;
    void SetUp() override {
        SceneObject& o = t.world().CreateObject("touch");
        o.AddComponent<TapRecognizer>();
        o.AddComponent<DragRecognizer>();
        o.AddComponent<SwipeRecognizer>();
        o.AddComponent<FingerDownRecognizer>();
        o.AddComponent<FingerUpRecognizer>();
        l = &o.AddComponent<Listener>();
    }
    // A stroke in window pixels over `frames` frames of 1/60 s.
    void Stroke(Vec2 from, Vec2 to, int frames) {
        // Down and up get frames of their own, so a stroke takes frames + 2 frames in total.
        t.input().Push(PointerDown{0, from});
        t.Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // The cast avoids integer division, which would give 0 until the last step. With 2
            // frames from (100, 100) to (103, 101) the moves go to (101.5, 100.5) and then exactly
            // to the end point.
            t.input().Push(PointerMove{0, from + (to - from) * (static_cast<float>(i) / frames)});
            t.Frames(1);
        }
        t.input().Push(PointerUp{0, to});
        t.Frames(1);
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(l->events.begin(), l->events.end(), e));
    }
};
}  // namespace

TEST_F(GestureFixture, ShortStillTouchIsATapOnly) {
    Stroke({100, 100}, {103, 101}, 2);
    // Comparing the whole list also rules out a drag or a swipe.
    EXPECT_EQ(l->events, (std::vector<std::string>{"down", "tap", "up"}));
}

TEST_F(GestureFixture, LongSlowMoveIsADragNotASwipeOrTap) {
    Stroke({100, 100}, {300, 100}, 90);  // 1.5 s
    EXPECT_EQ(Count("tap"), 0);
    EXPECT_EQ(Count("swipe"), 0);
    EXPECT_EQ(Count("drag-start"), 1);
    EXPECT_EQ(Count("drag-end"), 1);
    EXPECT_GT(Count("drag-update"), 10);
    // Movement adds up to the whole way, in touch space.
    Vec2 sum{0, 0};
    for (const auto& d : l->drags)
        sum += d.movement;
    // The sum runs over all drag phases. The 90 steps are about 2.22 pixels each, so the float
    // total needs a tolerance.
    EXPECT_NEAR(sum.x, 200.0f, 1e-3f);
    EXPECT_NEAR(sum.y, 0.0f, 1e-3f);
}

TEST_F(GestureFixture, QuickStrokeIsASwipeWithDirectionInTouchSpace) {
    struct Case {
        Vec2 to;
        SwipeDirection dir;
    };
    // Window y grows downwards; touch space y grows upwards.
    for (Case c : {Case{{400, 300}, SwipeDirection::Right}, Case{{0, 300}, SwipeDirection::Left},
                   Case{{200, 100}, SwipeDirection::Up}, Case{{200, 500}, SwipeDirection::Down}}) {
        // All four strokes share one listener, so the swipes of the previous one must go first.
        l->swipes.clear();
        // 200 pixels in 6 moves, about a tenth of a second.
        Stroke({200, 300}, c.to, 6);
        ASSERT_EQ(l->swipes.size(), 1u);
        EXPECT_EQ(l->swipes[0].direction, c.dir);
        // The start is flipped at a window height of 720: 300 from the top is 420 from the bottom.
        EXPECT_EQ(l->swipes[0].startPosition, Vec2(200, 720 - 300));
    }
    EXPECT_EQ(Count("tap"), 0);
}

TEST_F(GestureFixture, DisabledRecognizerSendsNothing) {
    l->object().GetComponent<TapRecognizer>()->SetEnabled(false);
    Stroke({10, 10}, {10, 10}, 1);
    EXPECT_EQ(Count("tap"), 0);
    // Only the tap recognizer is off; its neighbours on the same object still report.
    EXPECT_EQ(Count("down"), 1);
}

// Each scripted stroke lifts the finger in the frame the next one puts it down again.
TEST_F(GestureFixture, ScriptedSwipesAndTapsInARowAllArrive) {
    const ScriptParseResult parsed =
        ParseScript("swipe 400 300 left\nswipe 400 300 up\ntap 100 100\ntap 120 100\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ScriptInput script(parsed.actions);
    double time = 0;
    // Time and frame number advance together. The limit of 120 frames ends the test even if the
    // script never finishes.
    for (std::int64_t frame = 0; frame < 120 && !script.finished(); ++frame) {
        std::vector<InputEvent> events;
        script.Poll(time, frame, events);
        for (const InputEvent& e : events)
            t.input().Push(e);
        t.Frames(1);
        time += 1.0 / 60.0;
    }
    // An up and a down in one frame are reported a frame apart, so the last events may trail the
    // script and need some frames to arrive.
    t.Frames(3);
    ASSERT_EQ(l->swipes.size(), 2u);
    EXPECT_EQ(l->swipes[0].direction, SwipeDirection::Left);
    EXPECT_EQ(l->swipes[1].direction, SwipeDirection::Up);
    EXPECT_EQ(Count("tap"), 2);
    EXPECT_EQ(Count("down"), 4);
    EXPECT_EQ(Count("up"), 4);
}
