#pragma once

// The keyboard (and mouse) as a pad: arrows or WASD for the menu, arrows for the d-pad, Return to
// submit, Backspace or Escape to cancel, Escape to pause, 1-4 for A, B, X, Y, Q and E for the
// triggers, WASD for the left stick and the mouse movement for the right one.

#include "framework/input/IInputDevice.h"

namespace engine {
class Input;
}

namespace framework {

class KeyboardInput : public IInputDevice {
  public:
    explicit KeyboardInput(const engine::Input& input) : m_Input(&input) {}
    void Update(LowLevelInputState& state) override;

  private:
    const engine::Input* m_Input;
};

}  // namespace framework
