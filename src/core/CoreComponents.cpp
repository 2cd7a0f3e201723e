/*
 * Hands the core's component classes to the engine's registry, one template call per type. The
 * caller has to run it before loading scenes or templates that name these components. The function
 * keeps no state of its own, and a new core component needs its own line in the list.
 */
#include "core/CoreComponents.h"

#include "core/Game.h"
#include "core/HUD.h"
#include "core/Help.h"
#include "core/LiteMap.h"
#include "core/LogicLoader.h"
#include "core/MainMenuController.h"
#include "core/Map.h"
#include "core/Progress.h"
#include "core/ScreenOverlay.h"
#include "core/UiHelpers.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<Game>();
    registry.Register<LogicLoader>();
    registry.Register<Progress>();
    registry.Register<Map>();
    registry.Register<LiteMap>();
    registry.Register<MapRoomButton>();
    registry.Register<MainMenuController>();
    registry.Register<HUD>();
    registry.Register<Help>();
    registry.Register<ScreenOverlay>();
    registry.Register<StartOverlay>();
    registry.Register<ClickSound>();
    registry.Register<RenderActiveCanvas>();
    registry.Register<HideLoadingImage>();
    registry.Register<GuiScaling>();
    registry.Register<FocusManager>();
}

}  // namespace game
