/*
 * Adds this spot to the garden if the active inventory listener is one.
 */
#include "minigames/garden/GardenTarget.h"

#include "items/InventoryEvents.h"
#include "minigames/garden/MinigameGarden.h"

namespace game {

void GardenTarget::Start() {
    if (auto* garden = dynamic_cast<MinigameGarden*>(ActiveInventoryListener()))
        garden->AddTarget(*this);
}

}  // namespace game
