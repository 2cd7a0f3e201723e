/*
 * Hands the marker's placement to the drop-zone registry once, at start, and then destroys the
 * marker's object if the registry is set to hide its zones.
 */
#include "items/DropZone.h"

#include "items/DropZoneManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace game {

void DropZone::Start() {
    DropZoneManager* manager = DropZoneManager::instance();
    if (!manager) {
        engine::Log::Error("DropZone " + object().name() +
                           ": no drop-zone registry to register with");
        return;
    }
    manager->AddDropZone(id, minigame, transform());
    if (manager->hideZones)
        world().Destroy(object());
}

}  // namespace game
