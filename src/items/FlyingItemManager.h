#pragma once

#include <string_view>
#include <vector>

#include "base/Minigames.h"
#include "gui/FocusReceiver.h"
#include "platform/Component.h"
#include "platform/Gestures.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/render/Layers.h"

namespace game {

class ItemSprite;

// Throws rewards into the room as room items and lets the player collect them with a tap: an
// inventory item then flies into the inventory panel, a seasonal decoration goes to the
// seasonal decoration. One per engine, on the persistent game-logic object, beside a tap
// recognizer.
class FlyingItemManager : public engine::Component,
                          public FocusReceiver,
                          public engine::TapListener {
    ENGINE_COMPONENT(FlyingItemManager)
  public:
    static constexpr float kTapRayLength = 100;

    int itemLayer = engine::LayerBit(10);  // layer mask of the room items' colliders
    engine::TemplateRef templateItem;      // an ItemSprite, a child picture and a collider

    template <class V>
    void Fields(V& v) {
        v("itemLayer", itemLayer);
        v("templateItem", templateItem);
    }

    static FlyingItemManager* instance();

    // Throws a room item from `posStart` to a random spot of the room's drop zones.
    ItemSprite* DropItem(std::string_view _id, const engine::AssetPath& _sprite,
                         engine::Vec3 posStart, Minigames _room);
    // Onto zone `_indexDropZone` (a weighted random zone when negative); `_staticDeco` marks a
    // seasonal decoration.
    ItemSprite* DropItem(std::string_view _id, const engine::AssetPath& _sprite,
                         engine::Vec3 posStart, Minigames _room, int _indexDropZone,
                         bool _staticDeco);
    // A garden find: grows out of the ground at `posStart`.
    ItemSprite* DropItemGarden(std::string_view _id, const engine::AssetPath& _sprite,
                               engine::Vec3 posStart);
    // Shows the room items that belong to the scene now starting and hides the others.
    void OnMinigameStart(Minigames _minigames);
    // Whether a room item is shown while `minigame` runs.
    static bool ShownIn(const ItemSprite& item, Minigames minigame);

    // The room items alive, oldest first.
    std::vector<ItemSprite*> itemSprites() const;
    ItemSprite* clickedItem() const { return clickedItem_.get(); }

    void OnTap(const engine::TapGesture& tap) override;
    void OnGetFocus() override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    ItemSprite* Create(std::string_view id, const engine::AssetPath& sprite, engine::Vec3 at);
    void Collect(ItemSprite& item);

    std::vector<engine::Handle<ItemSprite>> itemSprites_;
    engine::Handle<ItemSprite> clickedItem_;
    // The minigame whose room items are shown; the switch to another is noticed each frame.
    Minigames shownFor_ = Minigames::MinigameUndef;
};

}  // namespace game
