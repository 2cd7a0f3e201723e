/*
 * Drives the inventory panel the way a player does, with touches at window positions, and checks
 * what reaches the minigame, the item counts and the room. The minigame of the fixture writes each
 * drag, drop, cancel and mode change it is told of into one list, so the tests can check order as
 * well as content. Slot positions are in scaled units and pass through WindowPoint before they
 * become touches. Sliding, mode changes and flying items take time, so the tests run frames
 * between an action and its result. After a drag ends, however it ends, the focus must be free
 * again, or later touches would still belong to the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "items/DecorationReceivers.h"
#include "items/Inventory.h"
#include "items/Items.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"

namespace game {
namespace {

// Starts the care room's minigame before each test; its own tab is the main one, the tab whose
// items can be dragged.
class Panel : public ItemsFixture {
  protected:
    Panel() { StartMinigame(Minigames::MinigameStd); }
    // The middle of a slot, in scaled units.
    engine::Vec2 SlotCenter(int slot) const {
        return inventory->itemRects[static_cast<std::size_t>(slot)].center();
    }
    // The item ids in the slots from left to right, with "-" for an empty slot, whose index is
    // negative.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int index : inventory->indices)
            shown.push_back(index < 0 ? "-"
                                      : inventory->items[static_cast<std::size_t>(index)]->id);
        return shown;
    }
    // What the GUI drew last, so a test that changes the panel runs a frame before it looks here.
    const engine::GuiDrawList& Drawn() const { return engine::GuiSystem::Current().drawList(); }
};

// The player's room decoration, noting the decorations it was handed.
class FakePlacer : public engine::Component, public DecorationPlacer {
    ENGINE_COMPONENT(FakePlacer)
  public:
    std::vector<std::string> placed;
    void OnSetItem(const InteractionItem& item) override { placed.push_back(item.id); }
};

// One strip to lay out: how many foods are owned, the offset asked for, and the item index
// expected in each slot, -1 for an empty one.
struct OffsetCase {
    int foods;
    int offset;
    std::vector<int> indices;
};

class PanelOffsets : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(PanelOffsets, ShowItemsRoundTheStrip) {
    // The number of foods goes to the constructor, which TEST_F cannot pass, so the fixture is
    // made by hand. It needs a TestBody because GoogleTest leaves that pure virtual, and
    // GoogleTest runs neither SetUp nor TearDown on an object made this way.
    struct Fixture : ItemsFixture {
        explicit Fixture(int foods) : ItemsFixture(1024, 768, foods) {}
        void TestBody() override {}
    } f(GetParam().foods);
    f.StartMinigame(Minigames::MinigameStd);
    // Foods and the toy ball share the main tab; the ball is not owned.
    f.inventory->SetOffset(GetParam().offset);
    EXPECT_EQ(f.inventory->indices, GetParam().indices);
    f.ShowPanel();
    // The scroll buttons are drawn only when there are more foods than slots.
    const bool buttons = GetParam().foods > f.inventory->numEntries;
    EXPECT_EQ(engine::GuiSystem::Current().drawList().FindPicture("btn_next") != nullptr, buttons);
}

// Offsets wrap round the seven foods: -2 + 7 and 12 - 7 both give 5, so the slots show 5, 6 and
// then 0, 1, 2. Three foods fit into the five slots, so there the offset of 2 has no effect and
// the list starts at 0.
INSTANTIATE_TEST_SUITE_P(Inventory, PanelOffsets,
                         ::testing::Values(OffsetCase{7, 5, {5, 6, 0, 1, 2}},
                                           OffsetCase{7, -2, {5, 6, 0, 1, 2}},
                                           OffsetCase{7, 12, {5, 6, 0, 1, 2}},
                                           OffsetCase{3, 2, {0, 1, 2, -1, -1}}));

TEST_F(Panel, AnotherTabIsHalfTransparentAndCannotBeDragged) {
    items->AddToInventory("wash_towel", 1);
    items->AddToInventory("wash_shower", 1);
    ShowPanel();
    inventory->Reload(ItemTab::wash);  // as a tap on the wash tab does
    t->Frames(1);
    // Ordered by type: the shower before the towel, whatever the order they were owned in.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"wash_shower", "wash_towel", "-", "-", "-"}));
    const engine::GuiDrawCommand* towel = Drawn().FindPicture("wash_towel");
    ASSERT_NE(towel, nullptr);
    EXPECT_FLOAT_EQ(towel->color.a, 0.5f);

    // Dragged this far up from the minigame's own tab, an item would be dropped. From another tab
    // the drag must not even begin, so the minigame hears nothing and no focus is taken.
    Drag(WindowPoint(SlotCenter(0)), WindowPoint(SlotCenter(0) - engine::Vec2{0, 300}));
    EXPECT_TRUE(minigame->heard.empty());
    EXPECT_TRUE(FocusManager::IsFocusEmpty());

    // Shown again, the panel is back on the minigame's own tab.
    inventory->Show(false, Inventory::Mode::standard);
    ShowPanel();
    EXPECT_EQ(inventory->activeTab, ItemTab::main);
    EXPECT_FLOAT_EQ(Drawn().FindPicture("food_bone")->color.a, 1.0f);
}

// The right edge itself lies outside the strip, so a tap at exactly xMax leaves the tab as it was.
// At 0.3 of the width the tap falls into the wash column.
TEST_F(Panel, TabStripColumnsChooseTabsButNotItsRightEdge) {
    ShowPanel();
    const engine::Rect strip = inventory->TabStripRect();
    inventory->OnTap({TouchPoint({strip.xMax(), strip.y + 10}), 0});
    t->Frames(1);
    EXPECT_EQ(inventory->activeTab, ItemTab::main);
    inventory->OnTap({TouchPoint({strip.x + strip.width * 0.3f, strip.y + 10}), 0});
    t->Frames(1);
    EXPECT_EQ(inventory->activeTab, ItemTab::wash);
    EXPECT_EQ(inventory->pictureTab.path, "textures/inventory/tabs_wash.png");
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

// Hidden, the panel waits just below the window with the top of its tab strip still inside it:
// a tap there (a breed button of the dog selection, say) belongs to whatever is on screen.
TEST_F(Panel, AHiddenPanelTakesNoTapsOnItsTabStrip) {
    ShowPanel();
    inventory->Show(false, Inventory::Mode::standard);
    t->Frames(30);
    ASSERT_FALSE(inventory->IsVisible());
    const engine::Rect strip = inventory->TabStripRect();
    const engine::Vec2 onWashTab = WindowPoint({strip.x + strip.width * 0.3f, strip.y + 2});
    // The tap has to land inside the window, which is 768 high, or the checks below would pass
    // without proving anything.
    ASSERT_LT(onWashTab.y, 768.0f);
    Down(onWashTab);
    Up(onWashTab);
    EXPECT_EQ(inventory->activeTab, ItemTab::main);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());

    // The counterpart: the same column does choose the tab once the panel is up. The strip's y is
    // read again because the panel has moved.
    ShowPanel();
    const engine::Vec2 shownWashTab =
        WindowPoint({strip.x + strip.width * 0.3f, inventory->TabStripRect().y + 10});
    Down(shownWashTab);
    Up(shownWashTab);
    EXPECT_EQ(inventory->activeTab, ItemTab::wash);
}

// A picture-frame refresh lets go of the pictures nothing holds; the panel holds its own, so
// that showing it again reads nothing from disk.
TEST_F(Panel, TheHiddenPanelKeepsItsPicturesThroughAReleaseOfUnusedOnes) {
    ShowPanel();
    inventory->Show(false, Inventory::Mode::standard);
    t->Frames(30);
    ASSERT_FALSE(inventory->IsVisible());
    auto& cache = t->engine().Service<engine::TextureCache>();
    cache.DropUnused();
    for (const char* kept : {"textures/inventory/panel_bg.png", "textures/inventory/tabs_main.png",
                             "textures/inventory/slot.png"})
        EXPECT_TRUE(cache.Contains(kept)) << kept;
}

TEST_F(Panel, ScrollButtonsMoveByTheStep) {
    ShowPanel();
    const engine::Vec2 next = WindowPoint(inventory->NextButtonRect().center());
    Down(next);
    Up(next);
    EXPECT_EQ(inventory->offset, 1);
    const engine::Vec2 prev = WindowPoint(inventory->PrevButtonRect().center());
    // Two steps back from 1 go to 0 and then round to 6, the last of the seven foods.
    for (int i = 0; i < 2; ++i) {
        Down(prev);
        Up(prev);
    }
    EXPECT_EQ(inventory->offset, 6);
    EXPECT_EQ(Shown().front(), "food_6");
}

// The window sizes cover the reference shape, a wider one, one of twice the size, a taller one and
// a portrait one, since the panel's layout and the conversion of touches both depend on the size.
class PanelAtResolution : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PanelAtResolution, ReleaseOverThePanelCancelsAndAboveItDrops) {
    struct Fixture : ItemsFixture {
        Fixture(int w, int h) : ItemsFixture(w, h) {}
        void TestBody() override {}
    } f(GetParam().first, GetParam().second);
    f.StartMinigame(Minigames::MinigameStd);
    f.ShowPanel();
    const auto slot = [&](int i) {
        return f.inventory->itemRects[static_cast<std::size_t>(i)].center();
    };
    // The slots and the scroll buttons lie on the screen, the panel at its bottom.
    const engine::Vec2 screen = f.inventory->PanelScreen();
    EXPECT_GE(f.inventory->PrevButtonRect().x, 0);
    EXPECT_LE(f.inventory->NextButtonRect().xMax(), screen.x);
    EXPECT_GE(f.inventory->itemRects.front().x, 0);
    EXPECT_LE(f.inventory->itemRects.back().xMax(), screen.x);
    EXPECT_NEAR(f.inventory->inventoryPos.GetRect().yMax(), screen.y - f.inventory->bottomMargin,
                1e-3f);

    // Let go over another slot, the item is handed back: slots are not places to drop on, and the
    // order of the items does not change.
    f.Drag(f.WindowPoint(slot(1)), f.WindowPoint(slot(3)));
    EXPECT_EQ(f.minigame->heard, (std::vector<std::string>{"drag food_1", "cancel food_1"}));

    const engine::Vec2 above = f.WindowPoint(slot(2) - engine::Vec2{0, 250});
    f.Drag(f.WindowPoint(slot(2)), above);
    // The list holds both drags by now: drag and cancel from the first, drag and drop from the
    // second.
    ASSERT_EQ(f.minigame->heard.size(), 4u);
    EXPECT_EQ(f.minigame->heard[3], "drop food_2");
    // In touch space: origin bottom left.
    EXPECT_FLOAT_EQ(f.minigame->dropPoint.x, above.x);
    // Window points count from the top and touch points from the bottom, so y is turned round with
    // the window's height while x stays the same.
    EXPECT_FLOAT_EQ(f.minigame->dropPoint.y, static_cast<float>(GetParam().second) - above.y);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

INSTANTIATE_TEST_SUITE_P(Inventory, PanelAtResolution,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720},
                                           std::pair{2048, 1536}, std::pair{1280, 1024},
                                           std::pair{768, 1024}));

// The drag follows its item, not its slot. With food_0 gone, food_2 moves from index 2 to 1, and
// the drag's index has to move with it, or the release would drop the item that took its place.
TEST_F(Panel, DragKeepsItsItemWhenTheListIsReloaded) {
    ShowPanel();
    Down(WindowPoint(SlotCenter(2)));
    MoveTo(WindowPoint(SlotCenter(2) - engine::Vec2{0, 200}));
    ASSERT_TRUE(inventory->dragActive);
    ASSERT_EQ(inventory->GetDragItem(), Item("food_2"));
    // An item before it is used up: the list closes up under the drag.
    items->AddToInventory("food_0", -2);
    inventory->Reload(ItemTab::main);
    EXPECT_EQ(inventory->dragItemIndex, 1);
    EXPECT_EQ(inventory->GetDragItem(), Item("food_2"));
    Up(WindowPoint(SlotCenter(2) - engine::Vec2{0, 200}));
    EXPECT_EQ(minigame->heard, (std::vector<std::string>{"drag food_2", "drop food_2"}));
}

// When the dragged item itself leaves the list, its index becomes -1 and there is nothing left to
// drop. The minigame must still hear an end for the drag it was told of, so it gets a cancel with
// the item's old id, and the error is logged.
TEST_F(Panel, DragWhoseItemIsGoneEndsAsACancel) {
    engine::ScopedLogCapture log;
    ShowPanel();
    Down(WindowPoint(SlotCenter(2)));
    MoveTo(WindowPoint(SlotCenter(2) - engine::Vec2{0, 200}));
    items->AddToInventory("food_2", -2);
    inventory->Reload(ItemTab::main);
    EXPECT_EQ(inventory->GetDragItem(), nullptr);
    Up(WindowPoint(SlotCenter(2) - engine::Vec2{0, 200}));
    EXPECT_EQ(minigame->heard, (std::vector<std::string>{"drag food_2", "cancel food_2"}));
    EXPECT_TRUE(log.Contains("OnDragEnd: item -1 out of range!", engine::LogLevel::Error));
    EXPECT_FALSE(inventory->dragActive);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

// Hiding the panel ends the drag at once, without a cancel: the minigame has heard only the start.
// The finger is still down, so its later release must find no drag to finish.
TEST_F(Panel, HidingDuringADragInTheCareRoomEndsItSilently) {
    ShowPanel();
    Down(WindowPoint(SlotCenter(0)));
    MoveTo(WindowPoint(SlotCenter(0) - engine::Vec2{0, 200}));
    inventory->Show(false, Inventory::Mode::standard);
    EXPECT_FALSE(inventory->dragActive);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    Up(WindowPoint(SlotCenter(0) - engine::Vec2{0, 200}));
    EXPECT_EQ(minigame->heard, (std::vector<std::string>{"drag food_0"}));
}

TEST_F(Panel, ReleaseItemCancelsTheDrag) {
    ShowPanel();
    Down(WindowPoint(SlotCenter(0)));
    MoveTo(WindowPoint(SlotCenter(0) - engine::Vec2{0, 200}));
    // Unlike hiding the panel, this tells the minigame. The focus is free before the finger lifts,
    // and the release that follows must not add a second cancel or a drop.
    inventory->ReleaseItem();
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    Up(WindowPoint(SlotCenter(0) - engine::Vec2{0, 200}));
    EXPECT_EQ(minigame->heard, (std::vector<std::string>{"drag food_0", "cancel food_0"}));
}

TEST_F(Panel, CollectedItemArrivesEntersTheInventoryAndShowsItsTab) {
    ShowPanel();
    inventory->OnItemCollected("wash_towel", {100, 100});
    ASSERT_EQ(inventory->collectedItems.size(), 1u);
    // The item flies to the panel first. The limit of 200 frames makes a flight that never arrives
    // fail the test instead of hanging it.
    for (int frame = 0; frame < 200 && !inventory->collectedItems.empty(); ++frame)
        t->Frames(1);
    EXPECT_TRUE(inventory->collectedItems.empty());
    EXPECT_EQ(CountOf("wash_towel"), 1);
    EXPECT_EQ(inventory->activeTab, ItemTab::wash);
    EXPECT_GT(inventory->highlightCounter, 0);  // still highlighted a little
    // The towel is the only item on the wash tab, so the highlight is on index 0.
    EXPECT_EQ(inventory->highlightIndex, 0);
}

TEST_F(Panel, CollectedInDecorationModeKeepsTheTab) {
    items->AddToInventory("rug_red", 1);
    inventory->Show(true, Inventory::Mode::deco);
    // Enough frames for the panel to change its list and slide into place.
    t->Frames(80);
    ASSERT_EQ(inventory->mode, Inventory::Mode::deco);
    EXPECT_EQ(minigame->heard, (std::vector<std::string>{"deco 1"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"rug_std", "rug_red", "-", "-", "-"}));
    // Starting the flight at its own target makes the item arrive almost at once, so two frames
    // are enough.
    inventory->OnItemCollected("wash_towel", inventory->GetFlyTarget());
    t->Frames(2);
    EXPECT_EQ(CountOf("wash_towel"), 1);
    // The towel is counted, but the panel does not turn to the wash tab, which would replace the
    // decorations on show.
    EXPECT_EQ(inventory->activeTab, ItemTab::main);
    EXPECT_EQ(Shown().front(), "rug_std");
}

// The standard panel does not list decorations, so a collected one flies to the button that opens
// decoration mode. Food goes to the panel, and so does a decoration once the panel is in
// decoration mode.
TEST_F(Panel, DecorationCollectedInStandardModeFliesToTheHudButton) {
    auto& hud = t->world().CreateObject("hud").AddComponent<FakeHud>();
    engine::SingleInstance<HudView>::Of(t->engine()).Set(hud);
    ShowPanel();
    EXPECT_EQ(inventory->FlyTargetOf(*Item("rug_red")), hud.decoButton.center());
    EXPECT_EQ(inventory->FlyTargetOf(*Item("food_1")), inventory->GetFlyTarget());
    // Both the current and the coming mode are set by hand, which skips the slide that a call to
    // Show would start.
    inventory->modeNext = inventory->mode = Inventory::Mode::deco;
    EXPECT_EQ(inventory->FlyTargetOf(*Item("rug_red")), inventory->GetFlyTarget());
}

// Follows a whole visit to decoration mode: the change of lists, a drop into the room, a cancel
// over the panel, and leaving while a decoration is still held.
TEST_F(Panel, DecorationModeSwapsTheListWhileHiddenAndHandsDropsToTheRoom) {
    auto& placer = t->world().CreateObject("decoration").AddComponent<FakePlacer>();
    // The panel finds the receiver of its drops through this registration, so it has to be in
    // place before the first drag.
    engine::SingleInstance<DecorationPlacer>::Of(t->engine()).Set(placer);
    items->AddToInventory("rug_red", 1);
    ShowPanel();
    inventory->Show(true, Inventory::Mode::deco);
    t->Frames(1);
    // The foods slide out first; the decorations come in once the panel is out of sight.
    EXPECT_EQ(inventory->mode, Inventory::Mode::standard);
    EXPECT_EQ(Shown().front(), "food_0");
    EXPECT_FALSE(inventory->inventoryPos.IsOn());
    t->Frames(80);
    ASSERT_EQ(inventory->mode, Inventory::Mode::deco);
    ASSERT_TRUE(inventory->IsAtPosition());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"rug_std", "rug_red", "-", "-", "-"}));
    EXPECT_NE(Drawn().FindPicture("panel_bg_deco"), nullptr);
    EXPECT_EQ(Drawn().FindPicture("tabs_main"), nullptr);

    // Into the room: the decoration is placed, the minigame hears no drop. Over the panel: a
    // cancel.
    Drag(WindowPoint(SlotCenter(1)), WindowPoint(SlotCenter(1) - engine::Vec2{0, 250}));
    Drag(WindowPoint(SlotCenter(0)), WindowPoint(SlotCenter(3)));
    // Only the rug let go above the panel was placed; the one released over slot 3 never reached
    // the room.
    EXPECT_EQ(placer.placed, (std::vector<std::string>{"rug_red"}));
    EXPECT_EQ(minigame->heard, (std::vector<std::string>{"deco 1", "drag rug_red", "drag rug_std",
                                                         "cancel rug_std"}));

    // Leaving decoration mode (the back key) while a decoration is held hands it back.
    const engine::Vec2 room = WindowPoint(SlotCenter(0) - engine::Vec2{0, 250});
    Down(WindowPoint(SlotCenter(0)));
    MoveTo(room);
    inventory->Show(true, Inventory::Mode::standard);
    // The cancel comes during the call to Show, before the finger lifts and before the mode has
    // changed.
    EXPECT_EQ(minigame->heard.back(), "cancel rug_std");
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    Up(room);
    // The late release places nothing: the count is still 1, from the red rug.
    EXPECT_EQ(placer.placed.size(), 1u);
    t->Frames(80);
    EXPECT_EQ(inventory->mode, Inventory::Mode::standard);
    EXPECT_TRUE(inventory->IsAtPosition());
    // The minigame hears of the mode's end only during these frames, so after the cancel of the
    // decoration it was still holding.
    EXPECT_EQ(minigame->heard.back(), "deco 0");
    EXPECT_EQ(Shown().front(), "food_0");
    EXPECT_NE(Drawn().FindPicture("tabs_main"), nullptr);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

}  // namespace
}  // namespace game
