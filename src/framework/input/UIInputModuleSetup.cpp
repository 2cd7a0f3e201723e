/*
 * Installs a NintendoSwitchInputModule in the running engine's event system as the component
 * awakes.
 */
#include "framework/input/UIInputModuleSetup.h"

#include <memory>

#include "framework/EngineAccess.h"
#include "framework/input/NintendoSwitchInputModule.h"
#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"

namespace framework {

void UIInputModuleSetup::Awake() {
    engine::Engine* e = CurrentEngine();
    if (e == nullptr)
        return;
    engine::EventSystem& events = e->Service<engine::EventSystem>();
    // The cast also yields null when no module is set; an existing NintendoSwitchInputModule is
    // kept.
    if (dynamic_cast<NintendoSwitchInputModule*>(events.inputModule()) == nullptr)
        events.SetInputModule(std::make_unique<NintendoSwitchInputModule>());
}

}  // namespace framework
