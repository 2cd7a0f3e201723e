#pragma once

// The inventory panel: a strip of item slots at the bottom of the screen.
//
// How a minigame uses it (the minigame base implements InventoryListener, so the panel reaches
// the active minigame without knowing it):
//   - At its start the minigame reloads its tab and scrolls to the start:
//       Inventory::instance()->Reload(defaultItemTab); ...->SetOffset(0);
//     and shows the panel when it wants it: Show(true, Inventory::Mode::standard).
//   - Items can be dragged only while the panel shows the minigame's DefaultItemTab(). The
//     panel calls OnItemDrag(item) once a drag has the input, then either OnItemDrop(item,
//     point) when the finger is lifted away from the panel (the point in touch space, for the
//     minigame's pick ray) or OnItemCancel(item) when it is lifted over the panel or the drag
//     is aborted. The minigame uses the item up itself (Items::UseInventoryItem).
//   - GetDragItem() tells what is being dragged; ReleaseItem() aborts a drag (the back key);
//     IsOver(point) tells whether a finger is over the panel.
//   - Show(true, Mode::deco) switches to decoration mode: the panel slides out, reloads with the
//     room's decorations and slides back in; OnDecoMode(true) tells the minigame. A drop there
//     goes to the player's room decoration (DecorationPlacer).
// Room items collected by a tap fly in through OnItemCollected(id, start) and enter the
// inventory when they arrive.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ItemTab.h"
#include "gui/FocusReceiver.h"
#include "gui/UIpos.h"
#include "items/CollectedItem.h"
#include "platform/Component.h"
#include "platform/Gestures.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/gui/GuiStyle.h"
#include "platform/image/Texture.h"

namespace game {

struct IItemData;
struct InteractionItem;
class InventoryListener;

class Inventory : public engine::Component,
                  public FocusReceiver,
                  public engine::DragListener,
                  public engine::TapListener {
    ENGINE_COMPONENT(Inventory)
  public:
    using ItemTab = game::ItemTab;
    // The control that asked for the input.
    enum class Buttons { btnNone = 0, btnPrev = 1, btnNext = 2, btnTabs = 3 };
    enum class Mode { standard = 0, deco = 1 };

    static constexpr int kNumTabPictures = 5;
    static constexpr float kHiddenBelow = 50;  // how far below the screen the hidden panel waits
    static constexpr float kSlideSpeed = 3;    // panel slides per second
    static constexpr float kScreenMargin = 8;  // at least this much screen beside the panel

    // Settings.
    float bottomMargin = 0;
    int numEntries = 5;
    int scrollStep = 1;
    engine::AssetPath background;
    engine::AssetPath backgroundDeco;
    std::vector<engine::AssetPath> tabs;  // main ... garden, each with its own tab raised
    engine::Vec2 offsetTab{0, 0};
    engine::Vec2 itemOffset{0, 0};
    float itemSpacing = 0;
    engine::GuiStyle itemStyle;
    engine::GuiStyle styleBtnPrev;
    engine::GuiStyle styleBtnNext;
    engine::Vec2 offsetButtons{0, 0};
    float collectTimeMax = 1.5f;
    engine::AssetPath soundDrag;
    engine::AssetPath soundDrop;
    float itemHighlightFactor = 1.5f;
    float itemHighlightDuration = 0.5f;
    // The slot's look while highlighted, and the sounds of the tabs, the scroll buttons and an
    // item that has flown in.
    engine::AssetPath highlightBackground;
    engine::AssetPath soundTab;
    engine::AssetPath soundScroll;
    engine::AssetPath soundCollect;

    template <class V>
    void Fields(V& v) {
        v("bottomMargin", bottomMargin);
        v("numEntries", numEntries);
        v("scrollStep", scrollStep);
        v("background", background);
        v("backgroundDeco", backgroundDeco);
        v("tabs", tabs);
        v("offsetTab", offsetTab);
        v("itemOffset", itemOffset);
        v("itemSpacing", itemSpacing);
        v("itemStyle", itemStyle);
        v("styleBtnPrev", styleBtnPrev);
        v("styleBtnNext", styleBtnNext);
        v("offsetButtons", offsetButtons);
        v("collectTimeMax", collectTimeMax);
        v("soundDrag", soundDrag);
        v("soundDrop", soundDrop);
        v("itemHighlightFactor", itemHighlightFactor);
        v("itemHighlightDuration", itemHighlightDuration);
        v("highlightBackground", highlightBackground);
        v("soundTab", soundTab);
        v("soundScroll", soundScroll);
        v("soundCollect", soundCollect);
    }

    // Run-time state.
    std::vector<const InteractionItem*> items;  // the current tab's items; counts stay live
    std::vector<CollectedItem> collectedItems;
    int offset = 0;
    UIpos inventoryPos;
    std::vector<int> indices;  // per slot, the index in `items` it shows, or -1
    std::vector<engine::Rect> itemRects;
    int dragItemIndex = 0;
    bool dragActive = false;
    engine::Vec2 dragItemPosition{0, 0};  // real GUI pixels
    Buttons selectedButton = Buttons::btnNone;
    ItemTab activeTab = ItemTab::main;
    ItemTab selectedTab = ItemTab::main;
    engine::AssetPath pictureTab;
    float highlightCounter = 0;
    int highlightIndex = -1;
    engine::Rect highlightRect;
    float screenDiagonal = 0;
    Mode mode = Mode::standard;      // shown
    Mode modeNext = Mode::standard;  // asked for

    Inventory();
    ~Inventory() override;

    static Inventory* instance();
    // The mode shown; standard without a panel.
    static Mode CurrentMode();

    void Show(bool _show, Mode _mode);
    void Reload(ItemTab _tab);
    void SetOffset(int _offset);
    void ScrollToItem(const IItemData* _item);
    void ScrollToItem(std::string_view _id);
    static ItemTab GetItemTab(const IItemData* _item);
    // The item being dragged, while a drag is on and the item is still in the list.
    const InteractionItem* GetDragItem() const;
    // Aborts a drag: it ends, the input is let go and the minigame hears OnItemCancel.
    void ReleaseItem();
    bool IsAtPosition() const { return inventoryPos.IsReady(); }
    bool IsVisible() const { return inventoryPos.IsVisible(); }
    // `_fingerPos` in touch space.
    bool IsOver(engine::Vec2 _fingerPos) const;
    // The middle of the panel's top edge, in the panel's units.
    engine::Vec2 GetFlyTarget() const;
    // `_posStart` in scaled GUI units.
    void OnItemCollected(std::string_view _id, engine::Vec2 _posStart);

    // The panel's units are the scaled GUI units, made smaller on a window too narrow for the
    // panel (a portrait window): real pixels per unit, and the window's size in units. The
    // panel's rectangles, the slots and the flights are in these units.
    float PanelScale() const;
    engine::Vec2 PanelScreen() const;
    engine::Vec2 TouchToPanel(engine::Vec2 touch) const;

    // The panel's rectangles for the current screen (at creation and after a size change).
    void Place();
    // Where a collected item flies: the panel, or for a decoration in standard mode the HUD's
    // decoration button.
    engine::Vec2 FlyTargetOf(const InteractionItem& item) const;
    // The panel's tab strip picture's rectangle, in scaled GUI units.
    engine::Rect TabStripRect() const;
    // The rectangles of the scroll buttons (drawn only with more items than slots).
    engine::Rect PrevButtonRect() const;
    engine::Rect NextButtonRect() const;

    void OnDrag(const engine::DragGesture& drag) override;
    void OnTap(const engine::TapGesture& tap) override;
    void OnGetFocus() override;

  protected:
    void Awake() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    void Step(float deltaTime);
    void UpdateSlotRects();
    void UpdateHighlightRect();
    void Highlight(int slot);
    int IndexOf(const IItemData& item) const;
    void EndDrag();
    void FollowMinigame();
    void PlayClip(const engine::AssetPath& clip) const;
    // The panel's pictures and its items' sprites, looked up once and held while the panel
    // lives: no lookup per frame, and a release of unused assets does not take them from it.
    engine::TexturePtr Picture(const engine::AssetPath& path) const;
    engine::Vec2 BackgroundSize() const;
    void DrawSlot(int slot, bool dimmed);

    float fit_ = 1;                              // 1 unless the window is narrower than the panel
    const InteractionItem* dragItem_ = nullptr;  // kept by identity across reloads
    bool dragPending_ = false;                   // a drag start waits for the input
    int resolutionHook_ = 0;
    mutable std::unordered_map<std::string, engine::TexturePtr> pictures_;
    // The minigame the panel last set itself up for.
    engine::Handle<engine::Component> followed_;
};

}  // namespace game
