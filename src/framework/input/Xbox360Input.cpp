/*
 * Fills a LowLevelInputState each frame from named joystick axes and buttons, and passes vibration
 * requests on to the first connected pad. The two vibration flags link SetVibration to Update: a
 * request marks the frame, and the next Update without such a mark stops the motors.
 */
#include "framework/input/Xbox360Input.h"

#include <cmath>

#include "platform/Input.h"

namespace framework {

namespace {

// Cuts off without rescaling: 0.09 gives 0, while 0.1 and above pass unchanged, so the output
// jumps from 0 to 0.1.
float DeadZoned(float value) {
    return std::fabs(value) < Xbox360Input::k_DeadZone ? 0.0f : value;
}

}  // namespace

int Xbox360Input::FirstConnectedPad() const {
    for (int pad = 0; pad < engine::Input::kMaxGamepads; ++pad)
        if (m_Input->gamepad(pad).connected)
            return pad;
    return -1;
}

void Xbox360Input::Update(LowLevelInputState& s) {
    const engine::Input& in = *m_Input;
    auto axis = [&](const char* name) { return in.GetAxisRaw(name); };
    auto button = [&](const char* name) { return in.GetButton(name) ? 1.0f : 0.0f; };
    s.Clear();
    // The motors stop once the requests stop (GamePad passes none after they expire).
    if (m_Vibrating && !m_RequestedThisFrame) {
        if (const int pad = FirstConnectedPad(); pad >= 0)
            m_Input->SetVibration(pad, 0, 0);
        m_Vibrating = false;
    }
    // Cleared only after the check above, so a request made since the last update keeps the motors
    // running through this one.
    m_RequestedThisFrame = false;

    // The vertical axis is negated, so a raw -1 becomes +1, the same sign that d-pad up gives
    // menuVertical below.
    s.analogStickL = {DeadZoned(axis("joystick axis x")), DeadZoned(-axis("joystick axis y"))};
    s.menuHorizontal = s.analogStickL.x;
    s.menuVertical = s.analogStickL.y;
    s.analogStickR = {DeadZoned(axis("joystick axis 4")), DeadZoned(-axis("joystick axis 5"))};
    s.leftTrigger = DeadZoned(axis("joystick axis 9"));
    s.rightTrigger = DeadZoned(axis("joystick axis 10"));
    s.leftBumper = button("joystick button 4");
    s.rightBumper = button("joystick button 5");
    s.leftStick = button("joystick button 8");
    s.rightStick = button("joystick button 9");
    if (button("joystick button 0") > 0)
        s.menuSubmit = s.a = 1;
    if (button("joystick button 1") > 0)
        s.menuCancel = s.b = 1;
    s.menuPause = button("joystick button 7");
    s.x = button("joystick button 2");
    s.y = button("joystick button 3");
    // Read after the sticks so that a pressed direction replaces the stick's menu value: stick at
    // 0.3 with h at -1 gives menuHorizontal -1. Values from -0.5 to 0.5 leave the stick's value
    // alone.
    const float h = axis("joystick axis 6");
    const float v = axis("joystick axis 7");
    if (h < -0.5f) {
        s.dpadL = 1;
        s.menuHorizontal = -1;
    }
    if (h > 0.5f) {
        s.dpadR = 1;
        s.menuHorizontal = 1;
    }
    if (v > 0.5f) {
        s.dpadU = 1;
        s.menuVertical = 1;
    }
    if (v < -0.5f) {
        s.dpadD = 1;
        s.menuVertical = -1;
    }
}

// Without a connected pad the request is dropped and neither flag is set, so Update has nothing to
// stop.
void Xbox360Input::SetVibration(float a, float b) {
    const int pad = FirstConnectedPad();
    if (pad < 0)
        return;
    m_Input->SetVibration(pad, a, b);
    m_Vibrating = true;
    m_RequestedThisFrame = true;
}

}  // namespace framework
