/*
 * Enters the trampoline minigame in the component registry it is given, and nothing else.
 */
#include "minigames/trampolin/TrampolinComponents.h"

#include "minigames/trampolin/MinigameTrampolin.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterTrampolinComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameTrampolin>();
}

}  // namespace game
