#pragma once

#include "base/ItemTab.h"

namespace game {

struct InteractionItem;

// The inventory panel as the minigames use it: shown or hidden, reloaded on a tab, and the item
// the player is dragging out of it. `InventoryPanel::Current()` is the game's Inventory, or a
// stand-in put into SingleInstance<InventoryPanel> (tests); without either it answers as a
// panel that is always fully shown and never drags.
class InventoryPanel {
  public:
    virtual ~InventoryPanel() = default;

    static InventoryPanel& Current();

    virtual void Show(bool show) = 0;
    // Reloads the panel's contents on `tab` and scrolls it to the start.
    virtual void Reload(ItemTab tab) = 0;
    // Shown or sliding in.
    virtual bool IsVisible() const = 0;
    // Fully shown at its place.
    virtual bool IsAtPosition() const = 0;
    // The item being dragged out of the panel; null when none is.
    virtual const InteractionItem* GetDragItem() const = 0;
};

}  // namespace game
