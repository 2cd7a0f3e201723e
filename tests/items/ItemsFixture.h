#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/DogEvents.h"
#include "items/HudView.h"
#include "items/InventoryEvents.h"
#include "items/ItemData.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "support/TestSupport.h"

namespace game {

class DropZoneManager;
class FlyingItemManager;
class Inventory;
class Items;

// A minigame as the panel sees it, noting what it heard: "drag food_1", "drop food_1",
// "cancel food_1", "deco 1", "arrived".
class PanelMinigame : public engine::Component,
                      public DogEventListener,
                      public InventoryListener,
                      public ItemArrivedListener {
    ENGINE_COMPONENT(PanelMinigame)
  public:
    Minigames id = Minigames::MinigameStd;
    ItemTab tab = ItemTab::main;
    bool showInventory = true;
    std::vector<std::string> heard;
    engine::Vec2 dropPoint{0, 0};

    Minigames MinigameId() const override { return id; }
    ItemTab DefaultItemTab() const override { return tab; }
    bool DefaultShowInventory() const override { return showInventory; }
    void OnItemDrag(const InteractionItem& item) override { heard.push_back("drag " + item.id); }
    void OnItemDrop(const InteractionItem& item, engine::Vec2 at) override {
        heard.push_back("drop " + item.id);
        dropPoint = at;
    }
    void OnItemCancel(const InteractionItem& item) override {
        heard.push_back("cancel " + item.id);
    }
    void OnDecoMode(bool active) override { heard.push_back(active ? "deco 1" : "deco 0"); }
    void OnItemCollected() override { heard.push_back("arrived"); }

    std::string_view IdleAnimation() const override { return {}; }
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
};

// The HUD's decoration button at a fixed place.
class FakeHud : public engine::Component, public HudView {
    ENGINE_COMPONENT(FakeHud)
  public:
    engine::Rect decoButton{1200, 12, 80, 80};
    bool covers = false;
    engine::Rect DecoButtonRect() const override { return decoButton; }
    bool CoversRoom() const override { return covers; }
};

// A headless engine with the game-logic object as the game authors it for the items: the
// catalogue (foods food_0.., a wash item per type, two decorations of a family), the panel with
// the shipped pictures, the drop-zone registry and the room-item thrower, and a minigame.
class ItemsFixture : public ::testing::Test {
  public:
    explicit ItemsFixture(int width = 1024, int height = 768, int foods = 7);
    ~ItemsFixture() override;

    // The minigame becomes the active one (`id` on `tab`).
    PanelMinigame& StartMinigame(Minigames id, ItemTab tab = ItemTab::main);
    // The panel shown and fully in place.
    void ShowPanel();
    // Window pixels (origin top left) of a point in the panel's units.
    engine::Vec2 WindowPoint(engine::Vec2 scaled) const;
    // Touch space (origin bottom left) of a point in the panel's units.
    engine::Vec2 TouchPoint(engine::Vec2 scaled) const;
    // A finger drag in window pixels, a few frames long.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Down(engine::Vec2 at);
    void MoveTo(engine::Vec2 at);
    void Up(engine::Vec2 at);
    int CountOf(std::string_view id) const;
    const InteractionItem* Item(std::string_view id) const;

    std::unique_ptr<testing_support::TestEngine> t;
    Items* items = nullptr;
    Inventory* inventory = nullptr;
    DropZoneManager* zones = nullptr;
    FlyingItemManager* flying = nullptr;
    PanelMinigame* minigame = nullptr;
    engine::Vec2 finger_{0, 0};
};

}  // namespace game
