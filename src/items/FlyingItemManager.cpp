/*
 * Creates room items from a template, shows or hides them as the minigame changes, and passes them
 * on when the player collects them. The throwing methods share one creation step and then fill in
 * the flight data that the item carries. A tap only remembers the item and asks for focus; the
 * collecting happens once focus is granted. The list holds handles rather than owning pointers, so
 * an item destroyed elsewhere simply reads as null.
 */
#include "items/FlyingItemManager.h"

#include <algorithm>
#include <string>

#include "camera/ScreenPoints.h"
#include "gui/FocusManager.h"
#include "items/DecorationReceivers.h"
#include "items/DropZoneManager.h"
#include "items/Inventory.h"
#include "items/InventoryEvents.h"
#include "items/ItemSprite.h"
#include "items/Items.h"
#include "items/RoomTap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/image/TextureCache.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using engine::Log;

FlyingItemManager* FlyingItemManager::instance() {
    return engine::SingleInstance<FlyingItemManager>::Find();
}

// A second instance fails the claim and is destroyed. The update and tap methods also compare
// against the claimed instance, so one without the claim touches neither items nor focus.
void FlyingItemManager::Awake() {
    if (!engine::SingleInstance<FlyingItemManager>::Of(engine::Engine::Current()).Claim(*this))
        world().Destroy(*this);
}

void FlyingItemManager::OnDestroy() {
    engine::SingleInstance<FlyingItemManager>::Of(engine::Engine::Current()).Release(*this);
}

std::vector<ItemSprite*> FlyingItemManager::itemSprites() const {
    std::vector<ItemSprite*> alive;
    for (const engine::Handle<ItemSprite>& item : itemSprites_)
        if (ItemSprite* sprite = item.get())
            alive.push_back(sprite);
    return alive;
}

// Returns null when there is no template or the template lacks an ItemSprite; callers must check
// before setting flight data. The returned pointer is not owned by the caller.
ItemSprite* FlyingItemManager::Create(std::string_view id, const engine::AssetPath& sprite,
                                      engine::Vec3 at) {
    if (templateItem.empty()) {
        Log::Error("FlyingItemManager: no room-item template, " + std::string(id) +
                   " is not thrown");
        return nullptr;
    }
    engine::SceneObject* made = engine::Engine::Current().loader().Instantiate(templateItem.path);
    ItemSprite* item = made ? made->GetComponent<ItemSprite>() : nullptr;
    if (!item) {
        Log::Error("FlyingItemManager: the room-item template " + templateItem.path +
                   " gives no ItemSprite");
        // The object was already instantiated, so it has to be removed here or it would stay in
        // the world without being tracked.
        if (made)
            world().Destroy(*made);
        return nullptr;
    }
    if (!sprite.empty())
        if (auto* picture = made->GetComponentInChildren<engine::SpriteRenderer>(true)) {
            // The picture's size in the room comes from its loaded texture.
            picture->sprite = sprite;
            picture->texture =
                engine::Engine::Current().Service<engine::TextureCache>().Load(sprite.path);
        }
    item->id = std::string(id);
    // Records the template's scale before a caller changes the transform; the garden variant sets
    // the live scale to zero and relies on this copy for the full size.
    item->orgScaling = made->transform().localScale();
    made->transform().SetPosition(at);
    // The item outlives a scene change, which is why its visibility has to be switched for each
    // minigame.
    made->SetKeepOnLoad(true);
    itemSprites_.push_back(item->handle<ItemSprite>());
    return item;
}

ItemSprite* FlyingItemManager::DropItem(std::string_view _id, const engine::AssetPath& _sprite,
                                        engine::Vec3 posStart, Minigames _room) {
    return DropItem(_id, _sprite, posStart, _room, -1, false);
}

ItemSprite* FlyingItemManager::DropItem(std::string_view _id, const engine::AssetPath& _sprite,
                                        engine::Vec3 posStart, Minigames _room, int _indexDropZone,
                                        bool _staticDeco) {
    ItemSprite* item = Create(_id, _sprite, posStart);
    if (!item)
        return nullptr;
    engine::Random& random = engine::Engine::Current().random();
    item->minigame = _room;
    item->startPos = posStart;
    item->targetPos = DropZoneManager::DropPosition(_room, _indexDropZone);
    item->staticDeco = _staticDeco;
    // The height is at least the start height. A start at y 1.5 gives height 1.5 and a zenith of
    // 3.0; a start at y 0 with a draw of 0.3 gives 0.3 for both.
    item->flyHeight = std::max(posStart.y, random.Range(0.2f, 0.5f));
    item->flyDuration = random.Range(1.0f, 1.2f);
    item->zenith = posStart.y + item->flyHeight;
    // The item may be thrown for a room that is not on screen, so it starts hidden unless the
    // running minigame shows it.
    item->object().SetActive(ShownIn(*item, ActiveMinigameId()));
    engine::Trace::Event("roomitem", {{"id", std::string_view(item->id)},
                                      {"room", MinigameName(_room)},
                                      {"x", static_cast<double>(item->targetPos.x)},
                                      {"z", static_cast<double>(item->targetPos.z)}});
    return item;
}

ItemSprite* FlyingItemManager::DropItemGarden(std::string_view _id,
                                              const engine::AssetPath& _sprite,
                                              engine::Vec3 posStart) {
    ItemSprite* item = Create(_id, _sprite, posStart);
    if (!item)
        return nullptr;
    engine::Random& random = engine::Engine::Current().random();
    item->gardenFind = true;
    item->minigame = Minigames::MinigameGarden;
    // Start and target coincide, so no drop zone is consulted and the item has no sideways way to
    // go.
    item->startPos = item->targetPos = posStart;
    item->orgScaling = 1.01f * item->orgScaling;
    item->flyHeight = std::max(posStart.y, random.Range(0.2f, 0.5f));
    item->flyDuration = random.Range(1.0f, 1.2f);
    item->zenith = posStart.y + item->flyHeight;
    // Only the live scale is zeroed; orgScaling keeps the size to grow to, one percent above the
    // template's.
    item->transform().SetLocalScale(engine::Vec3{0, 0, 0});
    item->object().SetActive(ShownIn(*item, ActiveMinigameId()));
    engine::Trace::Event("roomitem", {{"id", std::string_view(item->id)},
                                      {"room", MinigameName(Minigames::MinigameGarden)},
                                      {"x", static_cast<double>(posStart.x)},
                                      {"z", static_cast<double>(posStart.z)}});
    return item;
}

// Garden items show only in the garden, and items of other rooms show in every minigame except the
// garden and sleep. A kitchen item, for example, is also visible in the bathroom, since the rooms
// are not told apart here.
bool FlyingItemManager::ShownIn(const ItemSprite& item, Minigames minigame) {
    if (minigame == Minigames::MinigameSleep)
        return false;
    const bool inGarden = minigame == Minigames::MinigameGarden;
    return item.minigame == Minigames::MinigameGarden ? inGarden : !inGarden;
}

void FlyingItemManager::OnMinigameStart(Minigames _minigames) {
    shownFor_ = _minigames;
    for (ItemSprite* item : itemSprites())
        item->object().SetActive(ShownIn(*item, _minigames));
}

void FlyingItemManager::Update() {
    if (instance() != this)
        return;
    // Handles of items destroyed elsewhere are dropped here, so the list does not keep growing
    // with dead entries.
    std::erase_if(itemSprites_, [](const engine::Handle<ItemSprite>& h) { return !h; });
    // Each minigame start shows its room items, also when the switch did not say so.
    if (const Minigames now = ActiveMinigameId(); now != shownFor_)
        OnMinigameStart(now);
}

void FlyingItemManager::OnTap(const engine::TapGesture& tap) {
    if (instance() != this)
        return;
    engine::SceneObject* hit = RoomObjectUnderTap(tap, itemLayer);
    // The collider that was hit may sit on a child of the item, so the search goes up through the
    // parents.
    ItemSprite* item = hit ? hit->GetComponentInParent<ItemSprite>() : nullptr;
    if (!item)
        return;
    // Stored before the request, so the item is already known if focus is granted during the call.
    clickedItem_ = item->handle<ItemSprite>();
    FocusManager::RequestFocus(object(), FocusPriority::FlyingItem);
}

void FlyingItemManager::OnGetFocus() {
    if (FocusManager::GetFocusPriority() != FocusPriority::FlyingItem)
        return;
    // The item can vanish between the tap and the grant. The handle is then null and nothing is
    // collected, but focus is still released below so that it is not held for nothing.
    if (ItemSprite* item = clickedItem_.get())
        Collect(*item);
    clickedItem_.reset();
    FocusManager::ReleaseFocus(&object());
}

// A seasonal decoration never reaches the inventory, even when no collector exists. For other
// items the panel takes precedence over the plain item store. Whichever branch runs, the room item
// is destroyed at the end, so the reference must not be used afterwards.
void FlyingItemManager::Collect(ItemSprite& item) {
    if (item.staticDeco) {
        if (auto* collector = engine::SingleInstance<SeasonalDecorationCollector>::Find())
            collector->OnCollected(item.id);
        else
            Log::Warning("FlyingItemManager: no seasonal decoration takes " + item.id);
    } else if (Inventory* inventory = Inventory::instance()) {
        // The screen position is taken while the item still exists, to give the panel the point
        // the item starts from.
        inventory->OnItemCollected(item.id, WorldToScaledScreenPoint(item.transform().position()));
    } else if (Items* items = Items::instance()) {
        // Without a panel to fly to the item goes straight into the inventory.
        items->AddToInventory(item.id, 1);
    }
    // Taken off the list at once, so itemSprites() stops reporting the item without waiting for
    // the next update.
    std::erase_if(itemSprites_, [&](const engine::Handle<ItemSprite>& h) { return h == &item; });
    world().Destroy(item.object());
}

}  // namespace game
