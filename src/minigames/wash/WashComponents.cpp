/*
 * Enters the wash minigame's component class in the component registry it is given.
 */
#include "minigames/wash/WashComponents.h"

#include "minigames/wash/MinigameWash.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterWashComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameWash>();
}

}  // namespace game
