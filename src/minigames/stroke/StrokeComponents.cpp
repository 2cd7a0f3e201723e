/*
 * Enters the stroking minigame and its progress bar in the registry it is given, in one call.
 */
#include "minigames/stroke/StrokeComponents.h"

#include "minigames/stroke/MinigameStroke.h"
#include "minigames/stroke/StrokeBar.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterStrokeComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameStroke>();
    registry.Register<StrokeBar>();
}

}  // namespace game
