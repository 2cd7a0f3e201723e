#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/DecoRoom.h"
#include "items/ItemTab.h"
#include "minigames/Minigames.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"

namespace engine {
class SceneObject;
}

namespace game {

struct InteractionItem;

// Base of every minigame: a scene component on the minigame's own template object. The game
// controller keeps one active and routes to it the drags of the inventory, the dog's animation
// events and the screen fades. A derived class lists its own fields after the shared ones:
//   template <class V> void Fields(V& v) { IMinigame::Fields(v); v("mine", mine); }
class IMinigame : public engine::Component {
  public:
    Minigames id = Minigames::MinigameUndef;
    int scene = 0;
    DecoRoom decoRoom = DecoRoom::undef;
    std::string dogPosition;     // object the dog is placed at
    std::string cameraPosition;  // object carrying the camera placement
    std::string idleAnimation;   // dog set played when nothing else is queued
    bool buttonsAllwaysVisible = false;
    float inventoryOffset = 70;
    bool dropZoneIgnoreInventory = false;
    ItemTab defaultItemTab = ItemTab::main;
    bool defaultShowInventory = true;
    engine::AssetPath helpTexture;
    engine::AssetPath atmoSound;
    engine::AssetPath wrongItemSound;
    int numActions = 0;
    std::vector<engine::Rect> scaledZoneRects;  // drop zones in scaled GUI units

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("scene", scene);
        v("decoRoom", decoRoom);
        v("dogPosition", dogPosition);
        v("cameraPosition", cameraPosition);
        v("idleAnimation", idleAnimation);
        v("buttonsAllwaysVisible", buttonsAllwaysVisible);
        v("inventoryOffset", inventoryOffset);
        v("dropZoneIgnoreInventory", dropZoneIgnoreInventory);
        v("defaultItemTab", defaultItemTab);
        v("defaultShowInventory", defaultShowInventory);
        v("helpTexture", helpTexture);
        v("atmoSound", atmoSound);
        v("wrongItemSound", wrongItemSound);
        v("numActions", numActions);
        v("scaledZoneRects", scaledZoneRects);
    }

    // Removes the minigame (its own object) before another one replaces it.
    virtual void DeInit() = 0;
    virtual void OnItemDrag(const InteractionItem& _item) = 0;
    // `_position` in touch space (pixels, origin bottom left).
    virtual void OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) = 0;
    virtual void OnItemCancel(const InteractionItem& _item) = 0;
    virtual void OnIdleAnimation() = 0;
    virtual void OnActionStart() {}
    virtual void OnDecoMode(bool /*_decoActive*/) {}
    virtual void OnActionComplete() = 0;
    virtual bool StandardButtonsVisible() = 0;
    virtual void OnEscape() = 0;
    virtual bool IsInIdleState() = 0;
    // The clip that just finished, as played (with "edit_" when the dog fell back to it).
    virtual void OnAnimationComplete(std::string_view /*_id*/) {}
    virtual void OnFadedIn() {}
    virtual void OnFade(float /*_alpha*/) {}
    // The scene object named `cameraPosition`, or null.
    virtual engine::SceneObject* GetCamPosition();

    // A point chosen uniformly inside drop zone `_dropZone` (zone 0 when out of range);
    // (0, 0) without zones.
    engine::Vec2 GetItemPosition(int _dropZone) const;

  protected:
    // The shared set-up each minigame runs first when its object is created: inventory on the
    // default tab, the decoration room, numActions 0, kept across the coming scene load, the
    // dog's looping sound cleared.
    void Init();
};

// Calls the dog's animations make into particular minigames. A minigame class implements the
// ones it hears; the dog's animation queue looks for them on the active minigame.
class GiftCollectedListener {
  public:
    virtual ~GiftCollectedListener() = default;
    virtual void OnGiftCollected() = 0;
};
class SleepInListener {
  public:
    virtual ~SleepInListener() = default;
    virtual void OnSleepIn() = 0;
};
class WakeUpListener {
  public:
    virtual ~WakeUpListener() = default;
    virtual void OnWakeUp() = 0;
};
class PosingListener {
  public:
    virtual ~PosingListener() = default;
    virtual void OnPosing() = 0;
};
class DanceFinishedListener {
  public:
    virtual ~DanceFinishedListener() = default;
    virtual void OnDanceFinished() = 0;
};
// A minigame (the garden) for which a pose or the end of a dance completes its action: the
// queue calls its OnActionComplete for those events.
class PoseAndDanceCompleteAction {
  public:
    virtual ~PoseAndDanceCompleteAction() = default;
};

}  // namespace game
