#pragma once

// A twin-stick pad read through the engine's named joystick axes and buttons (the first
// connected pad, laid out by the window backend's game-controller mapping): sticks with a dead
// zone of 0.1 per axis, triggers, bumpers, stick presses, A (submit), B (cancel), start (pause),
// X, Y and the d-pad, which overrides the stick for the menu directions.
//
// It vibrates: the motors follow the requests it is given and stop in the first frame without
// one (a request expires 0.2 s after the last SetVibration of the game).

#include "framework/input/IInputDevice.h"

namespace engine {
class Input;
}

namespace framework {

class Xbox360Input : public IInputDevice {
  public:
    static constexpr float k_DeadZone = 0.1f;

    explicit Xbox360Input(engine::Input& input) : m_Input(&input) {}
    void Update(LowLevelInputState& state) override;
    void SetVibration(float a, float b) override;

  private:
    // The engine's pad slot the named inputs read (the first connected), or -1.
    int FirstConnectedPad() const;

    engine::Input* m_Input;
    bool m_Vibrating = false;
    bool m_RequestedThisFrame = false;
};

}  // namespace framework
