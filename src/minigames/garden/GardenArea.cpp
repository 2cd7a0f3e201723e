/*
 * Adds the area to the garden if that is the active inventory listener, then deactivates its
 * object either way.
 */
#include "minigames/garden/GardenArea.h"

#include "items/InventoryEvents.h"
#include "minigames/garden/MinigameGarden.h"
#include "platform/SceneObject.h"

namespace game {

void GardenArea::Start() {
    if (auto* garden = dynamic_cast<MinigameGarden*>(ActiveInventoryListener()))
        garden->AddArea(*this);
    object().SetActive(false);
}

}  // namespace game
