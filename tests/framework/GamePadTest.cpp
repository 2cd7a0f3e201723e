/*
 * Pushes key, pad and pointer events into a test engine and checks what GamePad makes of them. An
 * event shows in the results only after a frame has run, so the tests push first, then run frames,
 * then read GamePad::results(). Two tests swap the pad's input devices for a single one of their
 * own, to see one source in isolation.
 */
#include <gtest/gtest.h>

#include "framework/input/AndroidInput.h"
#include "framework/input/GamePad.h"
#include "framework/input/Xbox360Input.h"
#include "framework/scenes/TimeManager.h"
#include "platform/SceneObject.h"
#include "support/TestSupport.h"

using framework::GamePad;

namespace {

class GamePadTest : public ::testing::Test {
  protected:
    // The pad is created in the world of t, so t has to stay declared before pad: members are
    // initialized in order of declaration.
    GamePadTest() : pad(t.world().CreateObject("pad").AddComponent<GamePad>()) {}

    const GamePad::Results& r() { return GamePad::results(); }
    void Key(engine::Key key, bool down) {
        if (down)
            t.input().Push(engine::KeyDown{key});
        else
            t.input().Push(engine::KeyUp{key});
    }
    // The pad connects as number 0, the number that Axis() and the button events below use.
    void ConnectPad() { t.input().Push(engine::GamepadConnected{0, "Test Pad"}); }
    void Axis(int axis, float value) { t.input().Push(engine::GamepadAxis{0, axis, value}); }
    void Frame(float step = 1.0f / 60) { t.Frames(1, step); }

    testing_support::TestEngine t;
    GamePad& pad;
};

}  // namespace

// Frames of 10 ms make frame numbers hundredths of a second, so frame 75 is 0.75 s. A click shows
// in the first frame only, while clickRepeat is set in that frame and again at each repeat. The
// gaps may shrink or stay equal, but not grow.
TEST_F(GamePadTest, HeldDirectionClicksOnceThenRepeatsAfterTheInitialDelayFasterAndFaster) {
    Key(engine::Key::Right, true);
    std::vector<int> repeatFrames;
    for (int frame = 0; frame < 120; ++frame) {
        Frame(0.01f);
        if (frame == 0)
            EXPECT_TRUE(r().menuRight.click);
        else
            EXPECT_FALSE(r().menuRight.click);
        if (r().menuRight.clickRepeat)
            repeatFrames.push_back(frame);
    }
    ASSERT_GE(repeatFrames.size(), 4u);
    EXPECT_EQ(repeatFrames[0], 0);
    EXPECT_NEAR(repeatFrames[1], 75, 1) << "about 0.75 s after the press";
    EXPECT_LE(repeatFrames[3] - repeatFrames[2], repeatFrames[2] - repeatFrames[1]);
    Key(engine::Key::Right, false);
    Frame(0.01f);
    EXPECT_FALSE(r().menuRight.hold);
    // Letting go restores the full initial delay, so the next press does not go on at the faster
    // rate.
    EXPECT_FLOAT_EQ(r().menuRight.m_RemainingClickRepeatDelay, GamePad::k_InitialRepeatDelay);
}

// Opposite keys held together do not cancel out: Left with Right gives 1 and A with D gives 1, not
// 0.
TEST_F(GamePadTest, LaterKeyboardLinesWinAndAnyInputIgnoresStickPressesAndTheRightStick) {
    Key(engine::Key::Left, true);
    Key(engine::Key::Right, true);
    Key(engine::Key::A, true);
    Key(engine::Key::D, true);
    t.Frames(10);
    EXPECT_FLOAT_EQ(r().menuAnalogStick.x, 1);
    EXPECT_FLOAT_EQ(r().analogStickL.x, 1);
    EXPECT_TRUE(r().anyInput);
    // The keys are released so that anyInput below can only be set by the pad.
    for (engine::Key k : {engine::Key::Left, engine::Key::Right, engine::Key::A, engine::Key::D})
        Key(k, false);
    ConnectPad();
    t.input().Push(engine::GamepadButton{0, 8, true});  // left stick press
    Axis(3, 0.9f);                                      // right stick
    Frame();
    EXPECT_TRUE(r().ls.hold);
    EXPECT_GT(r().analogStickR.x, 0.5f);
    EXPECT_FALSE(r().anyInput);
}

TEST_F(GamePadTest, GameButtonsWaitEightFramesAfterAPauseWhileTheDeveloperMirrorDoesNot) {
    t.Frames(10);
    framework::TimeManager::SetPause(true);
    // Digit1 feeds both a and debugA, so one key shows the difference between the two: debugA
    // reacts during the pause, a does not.
    Key(engine::Key::Digit1, true);
    t.Frames(3);
    EXPECT_TRUE(r().debugA.hold);
    EXPECT_FALSE(r().a.hold);
    framework::TimeManager::SetPause(false);
    // The key has been down since the pause, yet it stays hidden for eight frames. When it appears
    // it counts as newly pressed, hence the click.
    for (int frame = 1; frame <= 8; ++frame) {
        Frame();
        EXPECT_FALSE(r().a.hold) << frame;
    }
    Frame();
    EXPECT_TRUE(r().a.hold);
    EXPECT_TRUE(r().a.click) << "the ninth frame shows the key, with a click";
}

TEST_F(GamePadTest, PadDpadOverridesTheStickAndVibrationStopsWhenTheRequestsDo) {
    ConnectPad();
    Axis(0, 1);      // stick right
    Axis(5, -1);     // d-pad left
    Axis(1, 0.05f);  // within the dead zone
    t.Frames(10);
    // The d-pad's -1 replaces the stick's 1 for the menu only; analogStickL still reports the
    // stick.
    EXPECT_FLOAT_EQ(r().menuAnalogStick.x, -1);
    EXPECT_FLOAT_EQ(r().analogStickL.x, 1);
    EXPECT_FLOAT_EQ(r().analogStickL.y, 0);
    EXPECT_TRUE(r().dpadLeft.hold);
    EXPECT_EQ(r().dpad, engine::Vec2(-1, 0));

    // A single request lasts 0.2 s. At 1/60 s a frame, 11 frames make about 0.18 s and the motors
    // still run; 16 frames make about 0.27 s and they have stopped.
    GamePad::SetVibration(0.6f, 0.3f);
    Frame();
    EXPECT_EQ(t.engine().input().vibration(0), engine::Vec2(0.6f, 0.3f));
    t.Frames(10);  // 0.17 s: still live
    EXPECT_EQ(t.engine().input().vibration(0), engine::Vec2(0.6f, 0.3f));
    t.Frames(5);
    EXPECT_EQ(GamePad::vibration(), engine::Vec2(0, 0)) << "expired after 0.2 s";
    // The time reads -1 once no request is live.
    EXPECT_FLOAT_EQ(GamePad::vibrationTime(), -1);
    EXPECT_EQ(t.engine().input().vibration(0), engine::Vec2(0, 0)) << "the motors stopped";
}

namespace {

// Reports an error on every frame, after everything else.
class BrokenDevice : public framework::IInputDevice {
  public:
    void Update(framework::LowLevelInputState& s) override {
        s.Clear();
        // Reports a press along with the error, so that there is something for the pad to leave
        // out.
        s.menuSubmit = 1;
        s.hasError = true;
    }
};

}  // namespace

TEST_F(GamePadTest, ADeviceWithAnErrorContributesNothing) {
    std::vector<std::unique_ptr<framework::IInputDevice>> devices;
    devices.push_back(std::make_unique<BrokenDevice>());
    pad.SetDevices(std::move(devices));
    t.Frames(10);
    // The error stays visible in the raw state, although the press that came with it does not
    // reach the results.
    EXPECT_TRUE(pad.state().hasError);
    EXPECT_FALSE(r().menuSubmit.hold);
    EXPECT_FALSE(r().anyInput);
}

TEST_F(GamePadTest, VirtualThumbstickFollowsTheFingerFromWhereItTouchedDown) {
    std::vector<std::unique_ptr<framework::IInputDevice>> devices;
    // The touch device reads the engine's input, where the pointer events below are pushed.
    devices.push_back(std::make_unique<framework::AndroidInput>(t.engine().input()));
    pad.SetDevices(std::move(devices));
    GamePad::SetVirtualGamepadEnabled(true);
    t.Frames(10);
    const float y = 400;  // window pixels; the stick only sees the difference
    t.input().Push(engine::PointerDown{1, {100, y}});
    Frame();
    t.input().Push(engine::PointerMove{1, {180, y}});
    Frame();
    // The finger moved 180 - 100 = 80 pixels, which gives 0.8, so 100 pixels are full deflection.
    // The next move is 200 pixels from the start and is held at 1.
    EXPECT_NEAR(r().analogStickL.x, 0.8f, 1e-5f);
    EXPECT_NEAR(r().analogStickL.y, 0, 1e-5f);
    t.input().Push(engine::PointerMove{1, {300, y}});
    Frame();
    EXPECT_NEAR(r().analogStickL.x, 1, 1e-5f);
    t.input().Push(engine::PointerUp{1, {300, y}});
    Frame();
    EXPECT_EQ(r().analogStickL, engine::Vec2(0, 0));
    // A new finger, number 2, as the first was lifted. Its 60 pixels would give 0.6 at the same
    // scale, but a touch that starts here moves no stick.
    t.input().Push(engine::PointerDown{2, {640, y}});  // the middle fifth
    t.input().Push(engine::PointerMove{2, {700, y}});
    Frame();
    EXPECT_EQ(r().analogStickR, engine::Vec2(0, 0));
}
