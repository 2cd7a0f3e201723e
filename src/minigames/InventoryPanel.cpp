#include "minigames/InventoryPanel.h"

#include "platform/SingleInstance.h"

namespace game {

namespace {

class NoPanel final : public InventoryPanel {
  public:
    void Show(bool) override {}
    void Reload(ItemTab) override {}
    bool IsVisible() const override { return true; }
    bool IsAtPosition() const override { return true; }
    const InteractionItem* GetDragItem() const override { return nullptr; }
};

}  // namespace

InventoryPanel& InventoryPanel::Current() {
    if (InventoryPanel* panel = engine::SingleInstance<InventoryPanel>::Find())
        return *panel;
    static NoPanel none;  // holds no state
    return none;
}

}  // namespace game
