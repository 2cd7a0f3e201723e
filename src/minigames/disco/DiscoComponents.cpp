/*
 * Makes the disco minigame's component type known to the registry it is given.
 */
#include "minigames/disco/DiscoComponents.h"

#include "minigames/disco/MinigameDisco.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterDiscoComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameDisco>();
}

}  // namespace game
