/*
 * Picks the panel that answers the minigames: a registered instance first, then an adapter over
 * the Inventory, then a fixed stub. The adapter asks for the Inventory at each call instead of
 * keeping a pointer, so it holds nothing that could go stale.
 */
#include "minigames/InventoryPanel.h"

#include "items/Inventory.h"
#include "platform/SingleInstance.h"

namespace game {

namespace {

// Both queries answer true, so code that waits for the panel to be in place is not held up when
// there is no inventory.
class NoPanel final : public InventoryPanel {
  public:
    void Show(bool) override {}
    void Reload(ItemTab) override {}
    bool IsVisible() const override { return true; }
    bool IsAtPosition() const override { return true; }
    const InteractionItem* GetDragItem() const override { return nullptr; }
};

// The game's panel, in standard mode.
class GamePanel final : public InventoryPanel {
  public:
    void Show(bool show) override {
        if (Inventory* inventory = Inventory::instance())
            inventory->Show(show, Inventory::Mode::standard);
    }
    void Reload(ItemTab tab) override {
        if (Inventory* inventory = Inventory::instance()) {
            inventory->Reload(tab);
            inventory->SetOffset(0);
        }
    }
    bool IsVisible() const override {
        const Inventory* inventory = Inventory::instance();
        // A caller may still hold this panel after the inventory has gone; it then answers as
        // NoPanel does.
        return !inventory || inventory->IsVisible();
    }
    bool IsAtPosition() const override {
        const Inventory* inventory = Inventory::instance();
        return !inventory || inventory->IsAtPosition();
    }
    const InteractionItem* GetDragItem() const override {
        const Inventory* inventory = Inventory::instance();
        return inventory ? inventory->GetDragItem() : nullptr;
    }
};

}  // namespace

InventoryPanel& InventoryPanel::Current() {
    if (InventoryPanel* panel = engine::SingleInstance<InventoryPanel>::Find())
        return *panel;
    // Both hold no state: the game's panel when there is one, else a panel always shown.
    static GamePanel game;
    static NoPanel none;
    if (Inventory::instance())
        return game;
    return none;
}

}  // namespace game
