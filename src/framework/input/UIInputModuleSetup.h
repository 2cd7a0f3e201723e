#pragma once

// Puts the framework's UI input module (gamepad, keyboard and touch through GamePad) into the
// running engine's event system when the scene starts, for scenes whose menus are driven by
// the framework:
//
//   {"type": "UIInputModuleSetup"}

#include "platform/Component.h"

namespace framework {

class UIInputModuleSetup : public engine::Component {
    ENGINE_COMPONENT(UIInputModuleSetup)
  protected:
    void Awake() override;
};

}  // namespace framework
