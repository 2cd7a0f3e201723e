#pragma once

// One device-independent gamepad picture for menus and tasks. A GamePad component placed in a
// scene polls its input devices once a frame (chosen by the platform when it starts: keyboard and
// pad on desktops, touch on Android), merges what they report and derives button edges (click,
// hold, auto-repeat), menu directions, a d-pad vector and an any-input flag. Everybody reads the
// results through the static accessors; they belong to the running engine and stay at their last
// values in a scene without a GamePad.
//
//   if (GamePad::results().menuCancel.click) Back();
//   if (GamePad::results().menuRight.clickRepeat) NextOption();
//
// Game buttons (A, B, sticks, triggers, d-pad) are held back for the first eight frames after the
// game time scale rises above 0 (start-up, the end of a pause); menu input always passes.

#include <memory>
#include <vector>

#include "framework/input/IInputDevice.h"
#include "framework/input/LowLevelInputState.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace framework {

class GamePad : public engine::Component {
    ENGINE_COMPONENT(GamePad)
  public:
    static constexpr float k_InitialRepeatDelay = 0.75f;
    static constexpr float k_RepeatDelay = 0.1f;
    // How long a vibration request lasts without being renewed.
    static constexpr float k_VibrationTimeout = 0.2f;
    // Frames of game input held back after the time scale rises above 0.
    static constexpr int k_StartupFrames = 8;

    struct ButtonState {
        float value = 0;
        bool click = false;
        float clickTime = 0;
        float clickUnscaledTime = 0;
        bool clickRepeat = false;
        float clickRepeatTime = 0;
        float clickRepeatUnscaledTime = 0;
        bool hold = false;
        float m_RemainingClickRepeatDelay = k_InitialRepeatDelay;
        float m_ClickRepeats = 0;
    };

    struct Results {
        bool anyInput = false;
        engine::Vec2 menuAnalogStick{0, 0};
        ButtonState menuLeft, menuRight, menuUp, menuDown, menuCancel, menuSubmit, menuPause;
        engine::Vec2 analogStickL{0, 0};
        engine::Vec2 analogStickR{0, 0};
        ButtonState a, b, x, y, lt, rt, lb, rb, ls, rs;
        engine::Vec2 dpad{0, 0};
        ButtonState dpadLeft, dpadRight, dpadUp, dpadDown;
        // The same game inputs without the start-up hold (developer tools).
        engine::Vec2 debugAnalogStickL{0, 0};
        engine::Vec2 debugAnalogStickR{0, 0};
        ButtonState debugA, debugB, debugX, debugY, debugLt, debugRt, debugLb, debugRb, debugLs,
            debugRs;
        engine::Vec2 debugDpad{0, 0};
        ButtonState debugDpadLeft, debugDpadRight, debugDpadUp, debugDpadDown;
    };

    // The running engine's results (idle ones without an engine).
    static const Results& results();
    static bool anyInput() { return results().anyInput; }
    static engine::Vec2 menuAnalogStick() { return results().menuAnalogStick; }

    static bool virtualGamepadEnabled();
    static void SetVirtualGamepadEnabled(bool enabled);

    // The one vibration entry: motor strengths a and b (0 = off). A request lasts 0.2 s of
    // unscaled time; call it every frame to keep vibrating.
    static void SetVibration(float a, float b);
    static engine::Vec2 vibration();
    static float vibrationTime();

    // The devices in polling order; chosen at start by the platform unless set before.
    const std::vector<std::unique_ptr<IInputDevice>>& devices() const { return m_Devices; }
    void SetDevices(std::vector<std::unique_ptr<IInputDevice>> devices);
    const LowLevelInputState& state() const { return m_State; }
    int nonZeroTimeFrameCount() const { return m_NonZeroTimeFrameCount; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void ChooseDevices();

    std::vector<std::unique_ptr<IInputDevice>> m_Devices;
    bool m_DevicesChosen = false;
    LowLevelInputState m_State;
    LowLevelInputState m_PrevState;
    LowLevelInputState m_DebugState;
    LowLevelInputState m_DebugPrevState;
    LowLevelInputState m_DeviceState;
    int m_NonZeroTimeFrameCount = 0;
};

}  // namespace framework
