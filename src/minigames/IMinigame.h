#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/DecoRoom.h"
#include "base/DogEvents.h"
#include "base/ItemTab.h"
#include "base/Minigames.h"
#include "items/InventoryEvents.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"

namespace engine {
class SceneObject;
}

namespace game {

struct InteractionItem;

// Base of every minigame: a scene component on the minigame's own template object. The minigame
// switch keeps one active and routes to it the drags of the inventory (InventoryListener), the
// dog's events (DogEventListener) and the screen fades. A derived class lists its own fields after
// the shared ones:
//   template <class V> void Fields(V& v) { IMinigame::Fields(v); v("mine", mine); }
class IMinigame : public engine::Component, public DogEventListener, public InventoryListener {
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

    Minigames MinigameId() const override { return id; }
    ItemTab DefaultItemTab() const override { return defaultItemTab; }
    bool DefaultShowInventory() const override { return defaultShowInventory; }

    // Removes the minigame (its own object) before another one replaces it.
    virtual void DeInit() = 0;
    // The drag callbacks of InventoryListener; `_position` in touch space (pixels, origin
    // bottom left).
    void OnItemDrag(const InteractionItem& _item) override = 0;
    void OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) override = 0;
    void OnItemCancel(const InteractionItem& _item) override = 0;
    void OnDecoMode(bool /*_decoActive*/) override {}
    virtual bool StandardButtonsVisible() = 0;
    virtual void OnEscape() = 0;
    virtual bool IsInIdleState() = 0;
    virtual void OnFadedIn() {}
    virtual void OnFade(float /*_alpha*/) {}
    std::string_view IdleAnimation() const override { return idleAnimation; }
    // The scene object named `cameraPosition`, or null.
    virtual engine::SceneObject* GetCamPosition();

    // A point chosen uniformly inside drop zone `_dropZone` (zone 0 when out of range);
    // (0, 0) without zones.
    engine::Vec2 GetItemPosition(int _dropZone) const;

  protected:
    // The shared set-up each minigame runs first when its object is created: the inventory
    // panel on the minigame's tab, numActions 0, kept across the coming scene load, the dog's
    // looping sound cleared.
    void Init();
};

}  // namespace game
