/*
 * Runs the item panel: it lists the owned items of one tab, maps them onto a fixed row of slots,
 * and turns touches into tab changes, scrolling and drags that end in the active minigame or a
 * room decoration. Touch handlers note what was asked and request the focus; OnGetFocus then
 * carries it out. Step follows a change of minigame first, then moves the panel, the flights of
 * collected items and the highlight. A mode change sets modeNext at once, while mode follows in
 * the next Reload, which Step makes when the panel is out of sight.
 */
#include "items/Inventory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/DecoRoom.h"
#include "base/DogBone.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "items/DecorationReceivers.h"
#include "items/HudView.h"
#include "items/InventoryEvents.h"
#include "items/ItemData.h"
#include "items/Items.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"

namespace game {

using engine::Log;

namespace {

// The window as it is (the GUI scaling takes the longer side as the width, whatever the
// window's orientation).
engine::Vec2 WindowSize() {
    const engine::Input& input = engine::Engine::Current().input();
    return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

// Touch y grows upwards and GUI y downwards, so in a window 800 pixels high a touch at y 100
// becomes 700.
engine::Vec2 TouchToReal(engine::Vec2 touch) {
    return {touch.x, WindowSize().y - touch.y};
}

// Edges included, as the panel's own test.
bool Inside(const engine::Rect& r, engine::Vec2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

// The room whose decorations a tab shows in decoration mode; undef: every decoration.
DecoRoom RoomOfTab(ItemTab tab) {
    switch (tab) {
        case ItemTab::main:
            return DecoRoom::start;
        case ItemTab::wash:
            return DecoRoom::bath;
        case ItemTab::photo:
            return DecoRoom::photo;
        case ItemTab::disco:
            return DecoRoom::disco;
        case ItemTab::garden:
            return DecoRoom::garden;
        case ItemTab::trampoline:
            return DecoRoom::trampoline;
        default:
            return DecoRoom::undef;
    }
}

// A missing picture counts as 0 by 0. Layout goes on with that, and OnTap takes a strip of width 0
// as one that cannot be hit.
engine::Vec2 SizeOf(const engine::TexturePtr& texture) {
    return texture ? engine::Vec2{static_cast<float>(texture->width()),
                                  static_cast<float>(texture->height())}
                   : engine::Vec2{0, 0};
}

}  // namespace

Inventory::Inventory() = default;
Inventory::~Inventory() = default;

Inventory* Inventory::instance() {
    return engine::SingleInstance<Inventory>::Find();
}

Inventory::Mode Inventory::CurrentMode() {
    const Inventory* inventory = instance();
    return inventory ? inventory->mode : Mode::standard;
}

void Inventory::Awake() {
    // A panel whose claim fails asks for its own destruction and returns before subscribing, so
    // resolutionHook_ stays 0 and OnDestroy has nothing to unsubscribe. Until it is gone, the
    // tests of instance() against this keep it from updating, drawing or taking touches.
    if (!engine::SingleInstance<Inventory>::Of(engine::Engine::Current()).Claim(*this)) {
        world().Destroy(*this);
        return;
    }
    mode = modeNext = Mode::standard;
    pictureTab = tabs.empty() ? engine::AssetPath{} : tabs.front();
    dragItemIndex = 0;
    Place();
    // With no items yet this sizes indices to numEntries and marks the slots -1, so drawing and
    // dragging find a valid table before the first Reload.
    SetOffset(0);
    resolutionHook_ = GuiScaling::SubscribeResolutionChange([this] { Place(); });
}

void Inventory::OnDestroy() {
    // The subscribed callback holds a bare this, so it has to go before the panel does; otherwise
    // a later size change would call Place on a destroyed object.
    if (resolutionHook_ != 0)
        GuiScaling::UnsubscribeResolutionChange(resolutionHook_);
    engine::SingleInstance<Inventory>::Of(engine::Engine::Current()).Release(*this);
}

// --- pictures and sounds -------------------------------------------------------------------

engine::TexturePtr Inventory::Picture(const engine::AssetPath& path) const {
    if (path.empty())
        return nullptr;
    if (auto kept = pictures_.find(path.path); kept != pictures_.end())
        return kept->second;
    engine::TexturePtr loaded =
        engine::Engine::Current().Service<engine::TextureCache>().Load(path.path);
    if (loaded)  // a missing picture is asked for again, and found once its file is there
        pictures_.emplace(path.path, loaded);
    return loaded;
}

// The standard background sets the size in both modes; backgroundDeco is drawn into the same
// rectangle, so switching modes does not move the slots.
engine::Vec2 Inventory::BackgroundSize() const {
    return SizeOf(Picture(background));
}

// Stays silent without a path, an audio source or a loaded clip, so callers need no check of their
// own.
void Inventory::PlayClip(const engine::AssetPath& clip) const {
    if (clip.empty())
        return;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source)
        return;
    if (engine::AudioClipPtr loaded =
            engine::Engine::Current().Service<engine::AudioClipCache>().Load(clip.path))
        source->PlayOneShot(std::move(loaded));
}

// --- placement -----------------------------------------------------------------------------

void Inventory::Place() {
    const engine::Vec2 size = BackgroundSize();
    // The panel with its scroll buttons, relative to the panel's left edge.
    const float left = std::min(0.0f, -styleBtnPrev.fixedWidth - offsetButtons.x);
    // The min and max keep the panel itself inside the measured span when negative offsets pull
    // the buttons over it.
    const float right = std::max(size.x, size.x + offsetButtons.x + styleBtnNext.fixedWidth);
    const float window = WindowSize().x / GuiScaling::factor() - 2 * kScreenMargin;
    // A panel 700 wide with buttons of 60 at offset 10 spans -70 to 770, which is 840. A window of
    // 436 units leaves 420 after the margins, so fit_ becomes 0.5 and the panel is drawn at half
    // size.
    fit_ = right - left > window && window > 0 ? window / (right - left) : 1.0f;
    // PanelScreen divides by fit_, so fit_ must be settled first. In the example above it turns
    // the 436 units into 872.
    const engine::Vec2 screen = PanelScreen();
    const engine::Rect on{(screen.x - size.x) * 0.5f, screen.y - size.y - bottomMargin, size.x,
                          size.y};
    const engine::Rect off{on.x, screen.y + kHiddenBelow, size.x, size.y};
    // UIpos is replaced only when a rectangle has changed, so a call that changes nothing leaves a
    // running slide alone. The new one takes over whether the panel is meant to be on.
    if (on != inventoryPos.GetRectTarget() || off != inventoryPos.GetRectStart())
        inventoryPos = UIpos(on, off, kSlideSpeed, inventoryPos.IsOn());
    // Kept in panel units, like the flights whose duration OnItemCollected measures against it.
    screenDiagonal = std::hypot(screen.x, screen.y);
    UpdateSlotRects();
    if (highlightCounter > 0)
        UpdateHighlightRect();
}

void Inventory::UpdateSlotRects() {
    const engine::Rect& panel = inventoryPos.GetRect();
    const float w = itemStyle.fixedWidth;
    const float h = itemStyle.fixedHeight;
    // A negative numEntries would turn into a huge size in the cast, hence the clamp to 0. With
    // panel.x 100, itemOffset.x 20, slots 60 wide and spacing 10, slot 2 starts at 100 + 20 + 2 *
    // 70 = 260.
    itemRects.assign(static_cast<std::size_t>(std::max(numEntries, 0)), {});
    for (std::size_t i = 0; i < itemRects.size(); ++i)
        itemRects[i] = {panel.x + itemOffset.x + static_cast<float>(i) * (itemSpacing + w),
                        panel.y + itemOffset.y, w, h};
}

void Inventory::UpdateHighlightRect() {
    const engine::Rect& panel = inventoryPos.GetRect();
    const float w = itemStyle.fixedWidth;
    const float h = itemStyle.fixedHeight;
    // The surplus size shrinks to 0 as the counter runs down. With factor 1.5 and duration 0.5 it
    // is 0.5 at the start and 0.25 when the counter reaches 0.25. Half of it is taken off the
    // position below, so the slot stays centred while it shrinks.
    const float a = itemHighlightDuration > 0
                        ? (itemHighlightFactor - 1) * highlightCounter / itemHighlightDuration
                        : 0;
    highlightRect = {panel.x + itemOffset.x +
                         static_cast<float>(highlightIndex) * (itemSpacing + w) - a * w * 0.5f,
                     panel.y + itemOffset.y - a * h * 0.5f, (1 + a) * w, (1 + a) * h};
}

engine::Rect Inventory::TabStripRect() const {
    const engine::Rect& panel = inventoryPos.GetRect();
    const engine::Vec2 size = SizeOf(Picture(pictureTab));
    return {panel.x + offsetTab.x, panel.y + offsetTab.y, size.x, size.y};
}

engine::Rect Inventory::PrevButtonRect() const {
    const engine::Rect& panel = inventoryPos.GetRect();
    return {panel.x - styleBtnPrev.fixedWidth - offsetButtons.x, panel.y + offsetButtons.y,
            styleBtnPrev.fixedWidth, styleBtnPrev.fixedHeight};
}

engine::Rect Inventory::NextButtonRect() const {
    const engine::Rect& panel = inventoryPos.GetRect();
    return {panel.x + panel.width + offsetButtons.x, panel.y + offsetButtons.y,
            styleBtnNext.fixedWidth, styleBtnNext.fixedHeight};
}

float Inventory::PanelScale() const {
    return GuiScaling::factor() * fit_;
}

engine::Vec2 Inventory::PanelScreen() const {
    return WindowSize() / PanelScale();
}

engine::Vec2 Inventory::TouchToPanel(engine::Vec2 touch) const {
    return TouchToReal(touch) / PanelScale();
}

// Tests the background's rectangle where it stands now, in the middle of a slide too.
bool Inventory::IsOver(engine::Vec2 _fingerPos) const {
    return Inside(inventoryPos.GetRect(), TouchToPanel(_fingerPos));
}

engine::Vec2 Inventory::GetFlyTarget() const {
    const engine::Rect& panel = inventoryPos.GetRect();
    return {panel.x + panel.width * 0.5f, panel.y};
}

engine::Vec2 Inventory::FlyTargetOf(const InteractionItem& item) const {
    // The button's rectangle comes in scaled GUI units, and dividing by fit_ turns it into panel
    // units: with fit_ 0.5 a centre at x 300 becomes 600, which PanelScale brings back to the same
    // pixel.
    if (mode == Mode::standard && item.Is<ItemUserDeco>())
        if (const HudView* hud = engine::SingleInstance<HudView>::Find())
            return hud->DecoButtonRect().center() / fit_;
    return GetFlyTarget();
}

// --- contents ------------------------------------------------------------------------------

Inventory::ItemTab Inventory::GetItemTab(const IItemData* _item) {
    if (!_item)
        return ItemTab::main;
    switch (_item->kind()) {
        case ItemKind::wash:
            return ItemTab::wash;
        case ItemKind::disco:
            return ItemTab::disco;
        case ItemKind::costume:
            return ItemTab::photo;
        case ItemKind::garden:
            return ItemTab::garden;
        // Food and toys belong here. Decorations land here as well, although Reload lists none in
        // standard mode; ScrollToItem then finds no index for them and stops.
        default:
            return ItemTab::main;
    }
}

void Inventory::Reload(ItemTab _tab) {
    items.clear();
    if (const Items* catalogue = Items::instance()) {
        const auto& inventory = catalogue->itemsInventory;
        // Makes one pass over the inventory and appends the matches, so calling it several times
        // groups the list by the order of the calls and keeps the inventory's order within a
        // group.
        auto take = [&](auto&& wanted) {
            for (const InventoryItem& entry : inventory)
                if (entry.count >= 1 && wanted(*entry.item))
                    items.push_back(entry.item);
        };
        // Tests modeNext, not mode, because this reload is what carries out a pending mode change.
        if (modeNext == Mode::deco) {
            const DecoRoom room = RoomOfTab(_tab);
            take([room](const InteractionItem& item) {
                const auto* deco = item.As<ItemUserDeco>();
                return deco && (room == DecoRoom::undef || deco->AllowedIn(room));
            });
        } else if (_tab == ItemTab::photo) {
            // One pass per bone sorts the costumes by body part. Starting at undef keeps those
            // without a bone in the list.
            for (int bone = static_cast<int>(DogBone::undef); bone <= kNumDogBones; ++bone)
                take([bone](const InteractionItem& item) {
                    const auto* costume = item.As<ItemCostume>();
                    return costume && static_cast<int>(costume->bone) == bone;
                });
        } else if (_tab == ItemTab::wash) {
            // The passes put the wash items in this fixed order, whatever order the inventory has
            // them in.
            for (WashItemType type : {WashItemType::shower, WashItemType::shampoo,
                                      WashItemType::sponge, WashItemType::towel})
                take([type](const InteractionItem& item) {
                    const auto* wash = item.As<ItemWash>();
                    return wash && wash->type == type;
                });
        } else if (_tab == ItemTab::disco) {
            take([](const InteractionItem& item) { return item.Is<ItemDisco>(); });
        } else if (_tab == ItemTab::garden) {
            take([](const InteractionItem& item) { return item.Is<ItemGarden>(); });
        } else {
            take([](const InteractionItem& item) {
                return item.Is<ItemFood>() || item.Is<ItemToy>();
            });
        }
    }
    // A drag carries its item by identity: follow it to its place in the new list.
    if (dragActive || dragPending_)
        dragItemIndex = dragItem_ ? IndexOf(*dragItem_) : -1;

    // The listener is told while mode still holds the old value, so CurrentMode() called from
    // OnDecoMode gives the mode being left, although items is already the new list.
    if (mode != modeNext)
        if (InventoryListener* listener = ActiveInventoryListener())
            listener->OnDecoMode(modeNext == Mode::deco);
    // Reloading the same tab keeps the scroll position. SetOffset still has to run, because the
    // list may have shrunk: offset 6 with six items left in five slots wraps to 0.
    if (_tab == activeTab && mode == modeNext) {
        SetOffset(offset);
        return;
    }
    mode = modeNext;
    activeTab = _tab;
    SetOffset(0);
    // A tab without a picture of its own shows the first one. In decoration mode a pictured tab
    // leaves pictureTab as it was, since the strip is not drawn then.
    const auto tabIndex = static_cast<std::size_t>(activeTab);
    if (tabIndex >= kNumTabPictures || tabIndex >= tabs.size())
        pictureTab = tabs.empty() ? engine::AssetPath{} : tabs.front();
    else if (mode == Mode::standard)
        pictureTab = tabs[tabIndex];
}

void Inventory::SetOffset(int _offset) {
    const int n = static_cast<int>(items.size());
    indices.assign(static_cast<std::size_t>(std::max(numEntries, 0)), -1);
    // When everything fits there is nothing to scroll, and the empty slots stay -1 at the end of
    // the row. OnDrag relies on them being last.
    if (n <= numEntries) {
        offset = 0;
        for (int i = 0; i < n; ++i)
            indices[static_cast<std::size_t>(i)] = i;
        return;
    }
    // Circular: any offset comes back into 0 .. n-1.
    offset = ((_offset % n) + n) % n;
    // With seven items and five slots, a request for -1 gives offset 6 and the slots show 6, 0, 1,
    // 2, 3. As n exceeds numEntries here, no index shows up twice.
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = (static_cast<int>(i) + offset) % n;
}

int Inventory::IndexOf(const IItemData& item) const {
    // Compares addresses, not ids, so it finds just the object that Reload took from the
    // inventory.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == &item)
            return static_cast<int>(i);
    return -1;
}

void Inventory::ScrollToItem(const IItemData* _item) {
    if (!_item)
        return;
    // In decoration mode the tab stands for a room, so it stays; otherwise the panel moves to the
    // item's own tab. The reload comes first because the item may have just entered the inventory
    // and be missing from the old list.
    Reload(mode == Mode::deco ? activeTab : GetItemTab(_item));
    const int index = IndexOf(*_item);
    if (index < 0)
        return;
    // An item already in view is highlighted where it is, without scrolling. Otherwise it is
    // brought to the first slot.
    for (std::size_t slot = 0; slot < indices.size(); ++slot)
        if (indices[slot] == index) {
            Highlight(static_cast<int>(slot));
            return;
        }
    SetOffset(index);
    Highlight(0);
}

void Inventory::ScrollToItem(std::string_view _id) {
    if (const Items* catalogue = Items::instance())
        ScrollToItem(catalogue->GetItem(_id));
}

void Inventory::Highlight(int slot) {
    highlightCounter = itemHighlightDuration;
    highlightIndex = slot;
    UpdateHighlightRect();
}

// --- showing -------------------------------------------------------------------------------

void Inventory::Show(bool _show, Mode _mode) {
    // Compares with what was last asked for, not with what is on screen, so repeating a request
    // during a slide has no effect.
    if (_mode == modeNext && inventoryPos.IsOn() == _show)
        return;
    // The list a drag came from goes away with its mode (the back key leaving decoration mode
    // while a decoration is held): the item is handed back.
    if (_mode != modeNext && dragActive)
        ReleaseItem();
    modeNext = _mode;
    const InventoryListener* listener = ActiveInventoryListener();
    const ItemTab defaultTab = listener ? listener->DefaultItemTab() : activeTab;
    // While a mode change is pending, the old list has to stay until the panel is out of sight, so
    // just the tab is noted and Step reloads it later.
    if (mode == modeNext && defaultTab != activeTab)
        Reload(defaultTab);  // the list follows the tab it is shown on
    else
        activeTab = defaultTab;
    if (_show) {
        // With a mode change pending even a request to show slides the panel out first; Step
        // brings it back after the reload.
        inventoryPos.SetOnOff(mode == modeNext);
        return;
    }
    inventoryPos.SetOnOff(false);
    // This drag ends without OnItemCancel. In other minigames a drag goes on while the panel is
    // hidden.
    if ((dragActive || dragPending_) && ActiveMinigameId() == Minigames::MinigameStd)
        EndDrag();
}

// --- dragging and tapping ------------------------------------------------------------------

const InteractionItem* Inventory::GetDragItem() const {
    // The index becomes -1 when a reload no longer lists the item. dragItem_ is kept even then, so
    // that the end of the drag can still name it.
    if (!dragActive || dragItemIndex < 0 || dragItemIndex >= static_cast<int>(items.size()))
        return nullptr;
    return dragItem_;
}

void Inventory::EndDrag() {
    dragActive = false;
    dragPending_ = false;
    FocusManager::ReleaseFocus(&object());
}

void Inventory::ReleaseItem() {
    if (!dragActive)
        return;
    const InteractionItem* item = dragItem_;
    // The drag is ended before the listener is called, so GetDragItem() already returns null and
    // the focus is let go when OnItemCancel runs.
    EndDrag();
    if (item)
        engine::Trace::Event("itemcancel", {{"id", std::string_view(item->id)}});
    if (InventoryListener* listener = ActiveInventoryListener(); listener && item)
        listener->OnItemCancel(*item);
}

void Inventory::OnDrag(const engine::DragGesture& drag) {
    if (instance() != this)
        return;
    switch (drag.phase) {
        case engine::GesturePhase::Started: {
            const InventoryListener* listener = ActiveInventoryListener();
            if (dragActive || !listener || activeTab != listener->DefaultItemTab())
                return;
            const engine::Vec2 p = TouchToPanel(drag.startPosition);
            if (!Inside(inventoryPos.GetRect(), p))
                return;
            for (std::size_t slot = 0; slot < indices.size() && slot < itemRects.size(); ++slot) {
                // Empty slots come last, so the first -1 means that no item lies further along the
                // row.
                if (indices[slot] < 0)
                    return;
                if (!itemRects[slot].Contains(p))
                    continue;
                // The drag fields are filled in before the focus is requested, because OnGetFocus
                // reads them. Until it runs the drag is pending, and the minigame has not heard of
                // it.
                dragItemIndex = indices[slot];
                dragItem_ = items[static_cast<std::size_t>(dragItemIndex)];
                dragPending_ = true;
                dragItemPosition = TouchToReal(drag.position);
                FocusManager::RequestFocus(object(), FocusPriority::InventoryItem);
                return;
            }
            return;
        }
        case engine::GesturePhase::Updated:
            if (dragActive)
                dragItemPosition = TouchToReal(drag.position);
            return;
        case engine::GesturePhase::Ended:
            break;
    }
    // The finger was lifted before the focus came. With dragPending_ cleared, a focus granted
    // later finds nothing to drag and OnGetFocus gives it back.
    if (!dragActive) {
        dragPending_ = false;
        return;
    }
    const InteractionItem* item = dragItem_;
    InventoryListener* listener = ActiveInventoryListener();
    if (!item || IndexOf(*item) < 0) {
        // The list was reloaded without the item: the drag ends as a cancel.
        Log::Error("OnDragEnd: item " + std::to_string(dragItemIndex) + " out of range!");
        EndDrag();
        if (item)
            engine::Trace::Event("itemcancel", {{"id", std::string_view(item->id)}});
        if (listener && item)
            listener->OnItemCancel(*item);
        PlayClip(soundDrop);
        return;
    }
    // Ended before the callbacks below, for the same reason as in ReleaseItem; item and listener
    // were copied beforehand.
    EndDrag();
    // Lifting over the panel cancels in both modes, so this test comes before the one for
    // decoration mode.
    if (Inside(inventoryPos.GetRect(), TouchToPanel(drag.position))) {
        engine::Trace::Event("itemcancel", {{"id", std::string_view(item->id)}});
        if (listener)
            listener->OnItemCancel(*item);
    } else if (mode == Mode::deco) {
        // The placer gets the item without the drop point, and the minigame's OnItemDrop is not
        // called.
        engine::Trace::Event("itemplace", {{"id", std::string_view(item->id)}});
        if (auto* placer = engine::SingleInstance<DecorationPlacer>::Find())
            placer->OnSetItem(*item);
        else
            Log::Warning("Inventory: no room decoration to place " + item->id);
    } else if (listener) {
        engine::Trace::Event("itemdrop", {{"id", std::string_view(item->id)},
                                          {"x", static_cast<double>(drag.position.x)},
                                          {"y", static_cast<double>(drag.position.y)}});
        listener->OnItemDrop(*item, drag.position);
    }
    PlayClip(soundDrop);
}

void Inventory::OnTap(const engine::TapGesture& tap) {
    // Hidden, the panel waits just below the window with the top of its tab strip inside it.
    if (instance() != this || !IsVisible() || mode != Mode::standard ||
        static_cast<int>(activeTab) >= kNumTabPictures)
        return;
    const engine::Rect strip = TabStripRect();
    const engine::Vec2 p = TouchToPanel(tap.position);
    if (strip.width <= 0 || !Inside(strip, p))
        return;
    // On a strip 500 wide a tap 230 from its left edge gives 230 / 500 * 5 = 2.3, so tab 2. The
    // cast below therefore needs the first kNumTabPictures values of ItemTab to follow the order
    // in the picture.
    const int tab = static_cast<int>(std::floor((p.x - strip.x) / strip.width * kNumTabPictures));
    if (tab >= kNumTabPictures)
        return;  // the strip's right edge
    selectedTab = static_cast<ItemTab>(tab);
    selectedButton = Buttons::btnTabs;
    FocusManager::RequestFocus(object(), FocusPriority::InventoryButton);
}

void Inventory::OnGetFocus() {
    // Both kinds of request arrive here, and the priority tells them apart. A button's action is
    // done at once and the focus released, while a drag keeps it until EndDrag.
    const FocusPriority priority = FocusManager::GetFocusPriority();
    if (priority == FocusPriority::InventoryButton) {
        switch (selectedButton) {
            case Buttons::btnTabs:
                Reload(selectedTab);
                PlayClip(soundTab);
                break;
            case Buttons::btnNext:
                // No check for the ends is needed, as SetOffset wraps around.
                SetOffset(offset + scrollStep);
                PlayClip(soundScroll);
                break;
            case Buttons::btnPrev:
                SetOffset(offset - scrollStep);
                PlayClip(soundScroll);
                break;
            case Buttons::btnNone:
                break;
        }
        selectedButton = Buttons::btnNone;
        FocusManager::ReleaseFocus(&object());
        return;
    }
    if (priority != FocusPriority::InventoryItem)
        return;
    InventoryListener* listener = ActiveInventoryListener();
    // Things may have changed between request and grant: the finger lifted, the item gone from the
    // list, or no minigame active.
    if (!dragPending_ || !dragItem_ || IndexOf(*dragItem_) < 0 || !listener) {
        EndDrag();  // nothing to drag any more: the input is free again
        return;
    }
    dragPending_ = false;
    dragActive = true;
    dragItemIndex = IndexOf(*dragItem_);
    engine::Trace::Event("itemdrag", {{"id", std::string_view(dragItem_->id)}});
    listener->OnItemDrag(*dragItem_);
    PlayClip(soundDrag);
}

// --- per frame -----------------------------------------------------------------------------

void Inventory::FollowMinigame() {
    InventoryListener* listener = ActiveInventoryListener();
    // Casts across from the listener interface to the component behind it, which gives an identity
    // to compare from frame to frame. No listener gives null.
    auto* component = dynamic_cast<engine::Component*>(listener);
    if (component == followed_.get())
        return;
    followed_ =
        component ? component->handle<engine::Component>() : engine::Handle<engine::Component>{};
    // A drag belongs to the minigame it started in.
    if (dragActive || dragPending_) {
        // OnItemCancel is left out on purpose of order: the active listener is now another one,
        // which was not told of this drag.
        dragActive = false;
        dragPending_ = false;
        FocusManager::ReleaseFocus(&object());
    }
    // Each minigame starts on its own tab, scrolled to the start.
    if (listener && mode == modeNext) {
        // Skipped while a mode change is pending, because Reload would carry it out with the panel
        // possibly still in view. The SetOffset after it is needed since reloading the same tab
        // keeps the old scroll position.
        Reload(listener->DefaultItemTab());
        SetOffset(0);
    }
}

void Inventory::Update() {
    if (instance() == this)
        Step(engine::Engine::Current().time().deltaTime());
}

void Inventory::Step(float deltaTime) {
    FollowMinigame();
    // Slot and highlight rectangles are stored in absolute positions, so they have to be worked
    // out again when the panel moves.
    if (inventoryPos.Update(deltaTime)) {
        UpdateSlotRects();
        if (highlightCounter > 0)
            UpdateHighlightRect();
    }

    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = collectedItems.size(); i-- > 0;) {
        CollectedItem& flight = collectedItems[i];
        flight.counter += deltaTime * flight.speed;
        if (!flight.arrived())
            continue;
        // Copied out first, because the erase leaves flight referring to a removed entry.
        const InteractionItem* item = flight.data;
        collectedItems.erase(collectedItems.begin() + static_cast<std::ptrdiff_t>(i));
        // The count has to go up before the reload, which lists entries with a count of at least
        // 1.
        if (Items* catalogue = Items::instance())
            catalogue->AddToInventory(item->id, 1);
        engine::Trace::Event("item", {{"id", std::string_view(item->id)}});
        if (mode == Mode::standard)
            Reload(GetItemTab(item));
        ScrollToItem(item);
        PlayClip(soundCollect);
        if (ActiveMinigameId() == Minigames::MinigameGarden)
            if (auto* garden = dynamic_cast<ItemArrivedListener*>(ActiveInventoryListener()))
                garden->OnItemCollected();
    }

    // Second half of a mode change. Reload makes mode equal to modeNext, so this runs once per
    // change. Decoration mode then slides in regardless of the minigame's default, and without a
    // minigame the panel is shown.
    if (mode != modeNext && !inventoryPos.IsVisible()) {
        Reload(activeTab);
        const InventoryListener* listener = ActiveInventoryListener();
        inventoryPos.SetOnOff((listener ? listener->DefaultShowInventory() : true) ||
                              mode == Mode::deco);
    }

    if (highlightCounter > 0) {
        highlightCounter -= deltaTime;
        if (highlightCounter > 0)
            UpdateHighlightRect();
    }
}

void Inventory::OnItemCollected(std::string_view _id, engine::Vec2 _posStart) {
    const Items* catalogue = Items::instance();
    const InteractionItem* item = catalogue ? catalogue->GetItem(_id) : nullptr;
    if (!item)
        return;
    CollectedItem flight;
    flight.data = item;
    // Brings the start from scaled GUI units into panel units, so that it can be measured against
    // the target.
    flight.start = _posStart / fit_;
    // The target serves here to find the duration. OnGui asks for it again in each frame, so a
    // flight still ends at the panel if that moves meanwhile.
    const engine::Vec2 target = FlyTargetOf(*item);
    const float distance = std::hypot(target.x - flight.start.x, target.y - flight.start.y);
    // A flight across half the diagonal with collectTimeMax 1.5 takes 0.75 seconds, which makes
    // the speed about 1.33 per second.
    const float seconds = screenDiagonal > 0 ? distance / screenDiagonal * collectTimeMax : 0.0f;
    // A flight of no length arrives with the next frame.
    flight.speed = seconds > 0 ? 1 / seconds : 1e6f;
    collectedItems.push_back(flight);
}

// --- drawing -------------------------------------------------------------------------------

void Inventory::DrawSlot(int slot, bool dimmed) {
    const auto s = static_cast<std::size_t>(slot);
    const int index = indices[s];
    // The slot of the dragged item stays blank, as OnGui draws its sprite at the finger.
    if (index < 0 || (dragActive && index == dragItemIndex))
        return;
    const InteractionItem* item = items[static_cast<std::size_t>(index)];
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const bool highlighted = highlightCounter > 0 && slot == highlightIndex;
    const engine::Rect& rect = highlighted ? highlightRect : itemRects[s];
    engine::ScopedGuiColor tint(gui, {1, 1, 1, dimmed ? 0.5f : 1.0f});
    const engine::TexturePtr frame = highlighted && !highlightBackground.empty()
                                         ? Picture(highlightBackground)
                                         : gui.BackgroundPicture(itemStyle.normal);
    gui.DrawTexture(rect, frame);
    gui.DrawTexture(itemStyle.padding.Inset(rect), Picture(item->sprite));
    if (!item->consumable)
        return;
    // The label gets a copy of the style without its background, which would otherwise be painted
    // over the sprite.
    engine::GuiStyle countStyle = itemStyle;
    countStyle.normal.background = {};
    countStyle.normal.backgroundTexture = nullptr;
    const Items* catalogue = Items::instance();
    // The count is read at drawing time, so it is right without a reload; an item just used up
    // shows 0 until the next one.
    gui.Label(rect, std::to_string(catalogue ? catalogue->GetCount(*item) : 0), countStyle);
}

void Inventory::OnGui() {
    if (instance() != this)
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const int depth = gui.depth();
    engine::Mat4 scale(1.0f);
    scale[0][0] = scale[1][1] = PanelScale();
    // From here on drawing is in panel units, the same ones the stored rectangles use.
    gui.SetMatrix(scale);
    const engine::Vec2 slotSize{itemStyle.fixedWidth, itemStyle.fixedHeight};

    // Flights and the dragged sprite use depth 0 and the panel depth 1, which keeps them on
    // separate layers.
    gui.SetDepth(0);
    for (const CollectedItem& flight : collectedItems) {
        const engine::Vec2 at = flight.PositionTowards(FlyTargetOf(*flight.data)) - slotSize * 0.5f;
        gui.DrawTexture({at.x, at.y, slotSize.x, slotSize.y}, Picture(flight.data->sprite));
    }

    if (IsVisible()) {
        gui.SetDepth(1);
        gui.DrawTexture(inventoryPos.GetRect(),
                        Picture(mode == Mode::deco ? backgroundDeco : background));
        bool dimmed = false;
        if (mode == Mode::standard) {
            gui.DrawTexture(TabStripRect(), Picture(pictureTab));
            const InventoryListener* listener = ActiveInventoryListener();
            // The same condition under which OnDrag refuses to start a drag, so dimmed slots are
            // those that cannot be dragged.
            dimmed = listener && activeTab != listener->DefaultItemTab();
        }
        for (int slot = 0;
             slot < static_cast<int>(indices.size()) && slot < static_cast<int>(itemRects.size());
             ++slot)
            DrawSlot(slot, dimmed);
        // Matches the test in SetOffset: with fewer items the offset is held at 0 and the buttons
        // would do nothing.
        if (static_cast<int>(items.size()) > numEntries) {
            if (gui.Button(PrevButtonRect(), "", styleBtnPrev)) {
                selectedButton = Buttons::btnPrev;
                FocusManager::RequestFocus(object(), FocusPriority::InventoryButton);
            }
            if (gui.Button(NextButtonRect(), "", styleBtnNext)) {
                selectedButton = Buttons::btnNext;
                FocusManager::RequestFocus(object(), FocusPriority::InventoryButton);
            }
        }
    }

    if (dragActive && dragItem_) {
        gui.SetDepth(0);
        // The finger is stored in real pixels, so it is divided by the scale that the matrix
        // multiplies in again. The sprite is centred on it sideways and stands above it, where the
        // finger does not cover it.
        const engine::Vec2 finger = dragItemPosition / PanelScale();
        gui.DrawTexture(
            {finger.x - slotSize.x * 0.5f, finger.y - slotSize.y, slotSize.x, slotSize.y},
            Picture(dragItem_->sprite));
    }
    GuiScaling::SetScaling(false);
    gui.SetDepth(depth);
}

}  // namespace game
