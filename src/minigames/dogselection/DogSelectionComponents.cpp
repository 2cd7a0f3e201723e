/*
 * Hands MinigameDogSelection, the one type registered here, to the engine's component registry.
 */
#include "minigames/dogselection/DogSelectionComponents.h"

#include "minigames/dogselection/MinigameDogSelection.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterDogSelectionComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameDogSelection>();
}

}  // namespace game
