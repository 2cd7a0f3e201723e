/*
 * Registers the four component classes of the garden with the registry passed in; a further garden
 * component would need its own line here.
 */
#include "minigames/garden/GardenComponents.h"

#include "minigames/garden/GardenArea.h"
#include "minigames/garden/GardenObject.h"
#include "minigames/garden/GardenTarget.h"
#include "minigames/garden/MinigameGarden.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterGardenComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameGarden>();
    registry.Register<GardenArea>();
    registry.Register<GardenTarget>();
    registry.Register<GardenObject>();
}

}  // namespace game
