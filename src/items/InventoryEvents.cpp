/*
 * Looks up the active minigame through the dog's listener; a listener that is no InventoryListener
 * casts to null and gives MinigameUndef.
 */
#include "items/InventoryEvents.h"

#include "base/DogEvents.h"
#include "platform/SingleInstance.h"

namespace game {

InventoryListener* ActiveInventoryListener() {
    return dynamic_cast<InventoryListener*>(engine::SingleInstance<DogEventListener>::Find());
}

Minigames ActiveMinigameId() {
    const InventoryListener* active = ActiveInventoryListener();
    return active ? active->MinigameId() : Minigames::MinigameUndef;
}

}  // namespace game
