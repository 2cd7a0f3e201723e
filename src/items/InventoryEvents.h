#pragma once

#include "base/ItemTab.h"
#include "base/Minigames.h"
#include "platform/Math.h"

namespace game {

struct InteractionItem;

// What the inventory panel and the room items need of the active minigame: its id, the tab it
// drags from, whether the panel comes back after a mode change, and the drag callbacks. The
// minigame base implements it; the panel finds it on the minigame that the minigame switch made
// the dog's listener (ActiveInventoryListener), so that items never needs to know a minigame.
class InventoryListener {
  public:
    virtual ~InventoryListener() = default;

    virtual Minigames MinigameId() const = 0;
    virtual ItemTab DefaultItemTab() const = 0;
    virtual bool DefaultShowInventory() const = 0;

    // A drag out of the panel has been granted the input.
    virtual void OnItemDrag(const InteractionItem& _item) = 0;
    // The finger was lifted away from the panel in standard mode; `_position` in touch space.
    virtual void OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) = 0;
    // The finger was lifted over the panel, or the drag was aborted.
    virtual void OnItemCancel(const InteractionItem& _item) = 0;
    // The panel reloaded while switching between standard and decoration mode.
    virtual void OnDecoMode(bool /*_decoActive*/) {}
};

// A minigame (the garden) that hears when an item collected in the room has reached the panel.
class ItemArrivedListener {
  public:
    virtual ~ItemArrivedListener() = default;
    virtual void OnItemCollected() = 0;
};

// The active minigame as the panel sees it; null when none is active or it does not listen.
InventoryListener* ActiveInventoryListener();
// Minigames::MinigameUndef when no minigame is active.
Minigames ActiveMinigameId();

}  // namespace game
