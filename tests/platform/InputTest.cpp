/*
 * Checks how raw window events turn into the per-frame state that game code polls: touches, keys,
 * axes and buttons. Each call of the helper is one frame, and the queries after it see the state
 * of that frame. Since one touch can show only one phase per frame, events that would need two are
 * spread over consecutive frames.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

using namespace engine;

namespace {
// Runs one frame of 1/60 s with exactly these events; the application events it yields are
// dropped.
void Frame(Input& in, std::vector<InputEvent> events) {
    std::vector<AppEvent> app;
    in.BeginFrame(1.0f / 60.0f, events, app);
}
}  // namespace

TEST(Input, TouchPhasesInTouchSpaceAndADownUpWithinOneFrame) {
    Input in;
    // The height is needed to flip y: 50 from the top becomes 600 - 50 = 550 from the bottom.
    in.SetScreenSize(800, 600);
    Frame(in, {PointerDown{0, {100, 50}}, PointerUp{0, {100, 50}}});
    ASSERT_EQ(in.touchCount(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, Vec2(100, 550)) << "origin at the bottom left";
    Frame(in, {});
    ASSERT_EQ(in.touchCount(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended) << "the up is reported a frame later";
    Frame(in, {});
    EXPECT_EQ(in.touchCount(), 0u);

    Frame(in, {PointerDown{3, {10, 10}}});
    Frame(in, {PointerMove{3, {20, 10}}});
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    // The change since the previous frame, 20 - 10 = 10, not the distance from the start.
    EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(10, 0));
    Frame(in, {});
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
}

TEST(Input, AFingerDownAgainInTheFrameItWasLiftedIsSeenLiftedFirst) {
    Input in;
    in.SetScreenSize(800, 600);
    Frame(in, {PointerDown{0, {100, 100}}});
    // Two touches with the same id meet in one frame. The first must end at its own last position,
    // (300, 600 - 100), with its own start, and the second waits for the next frame.
    Frame(in, {PointerMove{0, {300, 100}}, PointerUp{0, {300, 100}}, PointerDown{0, {50, 50}},
               PointerMove{0, {60, 50}}});
    ASSERT_EQ(in.touchCount(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[0].position, Vec2(300, 500));
    EXPECT_EQ(in.touches()[0].startPosition, Vec2(100, 500));
    Frame(in, {});
    ASSERT_EQ(in.touchCount(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].startPosition, Vec2(50, 550));
    // The waiting move is folded into the Began frame, so the position is already 60 while the
    // start stays at 50.
    EXPECT_EQ(in.touches()[0].position, Vec2(60, 550)) << "its later move came along";
}

TEST(Input, KeysAreEdgedPerFrame) {
    Input in;
    Frame(in, {KeyDown{Key::Escape}});
    // The edge lasts one frame, while GetKey holds until the key is released.
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    Frame(in, {});
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    Frame(in, {KeyUp{Key::Escape}});
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));
    EXPECT_FALSE(in.GetKey(Key::Escape));
    EXPECT_EQ(KeyFromName("back"), Key::Escape);
    EXPECT_EQ(KeyFromName("7"), Key::Digit7);
    // An unknown name gives an empty result instead of some default key.
    EXPECT_FALSE(KeyFromName("hyper"));
}

TEST(Input, NamedAxesAndButtonsFromKeysAndTheFirstPad) {
    Input in;
    Frame(in, {GamepadConnected{1, "Test Pad"}, GamepadAxis{1, 0, 0.5f}, GamepadAxis{1, 1, 0.25f},
               GamepadAxis{1, 8, 0.75f}, GamepadButton{1, 0, true}});
    // Names are indexed by pad id, so the unused id 0 leaves an empty first entry.
    EXPECT_EQ(in.joystickNames(), (std::vector<std::string>{"", "Test Pad"}));
    struct Case {
        const char* name;
        float expected;
    };
    // "Vertical" turns the sign of raw axis 1, "joystick axis y" does not. Numbered axes count
    // from one, so "joystick axis 9" reads axis 8. Unknown names and numbers give 0.
    for (Case c :
         {Case{"Horizontal", 0.5f}, Case{"Vertical", -0.25f}, Case{"joystick axis x", 0.5f},
          Case{"joystick axis y", 0.25f}, Case{"joystick axis 9", 0.75f},
          Case{"joystick axis 99", 0.0f}, Case{"no such axis", 0.0f}})
        EXPECT_FLOAT_EQ(in.GetAxis(c.name), c.expected) << c.name;
    EXPECT_TRUE(in.GetButtonDown("Submit"));
    EXPECT_TRUE(in.GetButton("joystick button 0"));
    EXPECT_FALSE(in.GetButton("Cancel"));

    Frame(in, {KeyDown{Key::Left}, GamepadButton{1, 0, false}});
    // The stick still stands at 0.5 from the frame before; adding both would give -0.5.
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), -1.0f) << "keys win over the stick";
    EXPECT_TRUE(in.GetButtonUp("Submit"));
    Frame(in, {GamepadDisconnected{1}});
    EXPECT_TRUE(in.joystickNames().empty());
}
