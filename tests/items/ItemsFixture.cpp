/*
 * Builds the scene the item tests run in and drives it with a simulated finger. The constructor
 * puts the catalogue, drop zones, thrower and panel on one object named global, stocks the foods
 * and runs a frame. StartMinigame then swaps the active minigame and ShowPanel brings up the
 * panel. The touch methods push pointer events and run frames so that the engine handles them,
 * with finger_ carrying the last position from Down to MoveTo.
 */
#include "ItemsFixture.h"

#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "items/DropZoneManager.h"
#include "items/FlyingItemManager.h"
#include "items/Inventory.h"
#include "items/Items.h"
#include "items/ItemsComponents.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiSystem.h"
#include "platform/render/Collider.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {

// Builds a catalogue record of the given kind. The sprite is a bare name: toy_ball becomes
// textures/items/toy_ball.png.
template <class T>
T Record(std::string id, std::string sprite, bool consumable) {
    T item;
    item.id = std::move(id);
    item.sprite.path = "textures/items/" + sprite + ".png";
    item.consumable = consumable;
    return item;
}

}  // namespace

ItemsFixture::ItemsFixture(int width, int height, int foods) {
    engine::EngineConfig config;
    config.width = width;
    config.height = height;
    t = std::make_unique<testing_support::TestEngine>(config);
    engine::Engine& e = t->engine();
    RegisterItemsComponents(e.components());
    // What the room-item template and the effects are made of.
    e.components().Register<engine::AudioSource>();
    e.components().Register<engine::SpriteRenderer>();
    e.components().Register<engine::BoxCollider>();
    e.components().Register<engine::MeshRenderer>();
    e.components().Register<engine::MaterialList>();
    engine::GuiSystem::Current();
    GuiScaling::service();
    FocusManager::state();

    engine::SceneObject& global = t->world().CreateObject("global");
    auto catalogue = std::make_unique<Items>();
    // The foods share one sprite, so their ids tell them apart. With foods at 0 the list stays
    // empty.
    for (int i = 0; i < foods; ++i)
        catalogue->itemsFood.push_back(
            Record<ItemFood>("food_" + std::to_string(i), "food_bone", true));
    catalogue->itemsToy.push_back(Record<ItemToy>("toy_ball", "toy_ball", false));
    for (WashItemType type : {WashItemType::towel, WashItemType::shower}) {
        auto wash =
            Record<ItemWash>(type == WashItemType::towel ? "wash_towel" : "wash_shower",
                             type == WashItemType::towel ? "wash_towel" : "wash_shower", false);
        wash.type = type;
        catalogue->itemsWash.push_back(wash);
    }
    for (std::string id : {"rug_std", "rug_red"}) {
        auto deco = Record<ItemUserDeco>(id, id, false);
        deco.roomStart = true;
        catalogue->itemsUserDeco.push_back(deco);
    }
    // AddComponent takes over the unique_ptr, so catalogue is empty from here on and items points
    // into the component held by the global object.
    items = static_cast<Items*>(&global.AddComponent(std::move(catalogue)));
    // Stocks two pieces per food. The toy, the wash items and the rugs are not added here.
    for (int i = 0; i < foods; ++i)
        items->AddToInventory("food_" + std::to_string(i), 2);

    global.AddComponent<engine::AudioSource>();
    global.AddComponent<engine::TapRecognizer>();
    global.AddComponent<engine::DragRecognizer>();
    zones = &global.AddComponent<DropZoneManager>();
    zones->hideZones = false;
    auto& thrower = global.AddComponent<FlyingItemManager>();
    thrower.templateItem.path = "templates/items/room_item.json";
    flying = &thrower;

    auto panel = std::make_unique<Inventory>();
    panel->bottomMargin = 8;
    panel->numEntries = 5;
    panel->scrollStep = 1;
    panel->background.path = "textures/inventory/panel_bg.png";
    panel->backgroundDeco.path = "textures/inventory/panel_bg_deco.png";
    for (std::string tab : {"main", "wash", "photo", "disco", "garden"})
        panel->tabs.push_back({"textures/inventory/tabs_" + tab + ".png"});
    panel->offsetTab = {240, -64};
    panel->itemOffset = {216, 27};
    panel->itemSpacing = 12;
    panel->itemStyle.normal.background.path = "textures/inventory/slot.png";
    panel->itemStyle.fixedWidth = 96;
    panel->itemStyle.fixedHeight = 96;
    panel->styleBtnPrev.normal.background.path = "textures/inventory/btn_prev.png";
    panel->styleBtnPrev.fixedWidth = panel->styleBtnPrev.fixedHeight = 80;
    panel->styleBtnNext.normal.background.path = "textures/inventory/btn_next.png";
    panel->styleBtnNext.fixedWidth = panel->styleBtnNext.fixedHeight = 80;
    panel->offsetButtons = {-96, 35};
    panel->itemHighlightFactor = 1.5f;
    panel->itemHighlightDuration = 0.5f;
    inventory = static_cast<Inventory*>(&global.AddComponent(std::move(panel)));
    t->Frames(1);
}

ItemsFixture::~ItemsFixture() = default;

// Destroys the previous minigame at once, so a reference returned by an earlier call is invalid
// afterwards. The id and tab are set before the new one becomes the DogEventListener instance, so
// whoever asks it sees the final values.
PanelMinigame& ItemsFixture::StartMinigame(Minigames id, ItemTab tab) {
    if (minigame)
        t->world().DestroyImmediate(minigame->object());
    auto& made = t->world().CreateObject("minigame").AddComponent<PanelMinigame>();
    made.id = id;
    made.tab = tab;
    engine::SingleInstance<DogEventListener>::Of(t->engine()).Set(made);
    minigame = &made;
    t->Frames(1);
    return made;
}

void ItemsFixture::ShowPanel() {
    inventory->Show(true, Inventory::Mode::standard);
    t->Frames(30);
}

// At a panel scale of 0.5 the point (200, 100) becomes (100, 50).
engine::Vec2 ItemsFixture::WindowPoint(engine::Vec2 scaled) const {
    return scaled * inventory->PanelScale();
}

// Flips y after scaling: with a screen height of 768, a window y of 100 becomes 668.
engine::Vec2 ItemsFixture::TouchPoint(engine::Vec2 scaled) const {
    const engine::Vec2 w = WindowPoint(scaled);
    return {w.x, static_cast<float>(t->engine().input().screenHeight()) - w.y};
}

// Stores the position as the start of the next MoveTo. Down, MoveTo and Up use the same pointer id
// 0, so their events belong to one finger.
void ItemsFixture::Down(engine::Vec2 at) {
    finger_ = at;
    t->input().Push(engine::PointerDown{0, at});
    t->Frames(1);
}

// Moves in four equal steps with a frame after each. finger_ must keep the start until the loop
// ends, since each step is measured from it: from x 0 to x 100 the moves go to 25, 50, 75 and 100.
void ItemsFixture::MoveTo(engine::Vec2 at) {
    for (int step = 1; step <= 4; ++step) {
        t->input().Push(engine::PointerMove{0, finger_ + (at - finger_) * (step / 4.0f)});
        t->Frames(1);
    }
    finger_ = at;
}

// Leaves finger_ as it is, so a MoveTo without a new Down starts from the last Down or MoveTo
// position.
void ItemsFixture::Up(engine::Vec2 at) {
    t->input().Push(engine::PointerUp{0, at});
    t->Frames(2);
}

void ItemsFixture::Drag(engine::Vec2 from, engine::Vec2 to) {
    Down(from);
    MoveTo(to);
    Up(to);
}

// An id the catalogue lacks gives -1, which keeps it apart from a count of 0.
int ItemsFixture::CountOf(std::string_view id) const {
    const InteractionItem* item = Item(id);
    return item ? items->GetCount(*item) : -1;
}

const InteractionItem* ItemsFixture::Item(std::string_view id) const {
    for (const InteractionItem* item : items->itemsAll)
        if (item->id == id)
            return item;
    return nullptr;
}

}  // namespace game
