/*
 * Gives minigames their shared set-up, the lookup of their camera object and random points inside
 * their drop zones.
 */
#include "minigames/IMinigame.h"

#include "dog/Dog.h"
#include "minigames/InventoryPanel.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"

namespace game {

engine::SceneObject* IMinigame::GetCamPosition() {
    if (cameraPosition.empty())
        return nullptr;
    return world().Find(cameraPosition);
}

engine::Vec2 IMinigame::GetItemPosition(int _dropZone) const {
    if (scaledZoneRects.empty())
        return {0, 0};
    // With three zones, 2 picks the last, while -1 and 3 both fall back to 0; the sign is tested
    // before the cast, which would turn -1 into a huge index.
    const std::size_t index =
        _dropZone >= 0 && static_cast<std::size_t>(_dropZone) < scaledZoneRects.size()
            ? static_cast<std::size_t>(_dropZone)
            : 0;
    const engine::Rect& zone = scaledZoneRects[index];
    engine::Random& random = engine::Engine::Current().random();
    return {zone.x + random.Range(0.0f, zone.width), zone.y + random.Range(0.0f, zone.height)};
}

void IMinigame::Init() {
    InventoryPanel::Current().Reload(defaultItemTab);
    numActions = 0;
    // Set on the root, as the minigame's own object may sit below it.
    object().root()->SetKeepOnLoad(true);
    if (Dog* dog = engine::SingleInstance<Dog>::Find())
        dog->SetLoopSound({}, false);
}

}  // namespace game
