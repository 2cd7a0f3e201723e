/*
 * Filters a tap by game state before picking a room object: first the active minigame, then the
 * HUD, and only then the ray cast.
 */
#include "items/RoomTap.h"

#include "base/Minigames.h"
#include "camera/ClickRayCast.h"
#include "items/HudView.h"
#include "items/InventoryEvents.h"
#include "platform/Gestures.h"
#include "platform/SingleInstance.h"

namespace game {

engine::SceneObject* RoomObjectUnderTap(const engine::TapGesture& tap, int layerMask) {
    const Minigames active = ActiveMinigameId();
    if (active == Minigames::MinigameUndef || active == Minigames::MinigameSleep ||
        active == Minigames::MinigameCommingSoon)
        return nullptr;
    if (const HudView* hud = engine::SingleInstance<HudView>::Find(); hud && hud->CoversRoom())
        return nullptr;
    // Casting drops the fraction: 10.9 becomes 10. Without a HudView the tap also gets this far.
    return ClickRayCast::GetObjectUnderPoint(static_cast<int>(tap.position.x),
                                             static_cast<int>(tap.position.y), layerMask);
}

}  // namespace game
