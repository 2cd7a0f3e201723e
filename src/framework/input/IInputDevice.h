#pragma once

#include "framework/input/LowLevelInputState.h"

namespace framework {

// One source of gamepad-like input that GamePad polls once a frame.
class IInputDevice {
  public:
    virtual ~IInputDevice() = default;
    virtual void Initialize() {}
    // Fills this frame's state (clearing it first).
    virtual void Update(LowLevelInputState& state) = 0;
    // Motor strengths 0..1; passed every frame while a vibration request is live.
    virtual void SetVibration(float a, float b) {
        (void)a;
        (void)b;
    }
};

}  // namespace framework
