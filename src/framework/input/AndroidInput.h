#pragma once

// The touch device: the back key cancels and pauses, and, while GamePad's virtual gamepad is on,
// fingers on the left two fifths of the screen drive the left stick and those on the right two
// fifths the right stick. A stick is the way the finger moved from where it touched down, 100
// pixels for full deflection; it re-centres when the finger lifts.

#include "framework/input/IInputDevice.h"
#include "platform/Math.h"

namespace engine {
class Input;
}

namespace framework {

class AndroidInput : public IInputDevice {
  public:
    // Pixels of finger movement per unit of stick deflection.
    static constexpr float k_PixelsForFullDeflection = 100;

    explicit AndroidInput(const engine::Input& input) : m_Input(&input) {}
    void Update(LowLevelInputState& state) override;

  private:
    void UpdateVirtualThumbsticks();

    const engine::Input* m_Input;
    engine::Vec2 m_AnalogL{0, 0};
    engine::Vec2 m_AnalogLOrigin{0, 0};
    engine::Vec2 m_AnalogR{0, 0};
    engine::Vec2 m_AnalogROrigin{0, 0};
};

}  // namespace framework
