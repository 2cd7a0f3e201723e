/*
 * Brings decoration items and the decoratable objects of the rooms together. Objects register
 * through AddObject into one list per room and get back the item stored for their id. Update keeps
 * actRoom_ in step with the running minigame, and OnSetItem offers an item to the objects of that
 * room and records who took it. The choices are kept apart from the object lists, so Reset can
 * empty the lists without losing a decoration.
 */
#include "seasons/UserDecoManager.h"

#include "dog/Dog.h"
#include "items/InventoryEvents.h"
#include "items/ItemData.h"
#include "items/Items.h"
#include "minigames/IMinigame.h"
#include "minigames/MinigameSupport.h"
#include "minigames/disco/MinigameDisco.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "seasons/UserDecoObject.h"

namespace game {

namespace {

// Guards the index into objects_, which has kNumDecoRooms lists; a room has to pass this test
// before it is used there.
bool IsRoom(DecoRoom room) {
    const auto index = static_cast<int>(room);
    return index >= 0 && index < kNumDecoRooms;
}

}  // namespace

UserDecoManager* UserDecoManager::instance() {
    return engine::SingleInstance<UserDecoManager>::Find();
}

void UserDecoManager::Awake() {
    engine::Engine& e = engine::Engine::Current();
    if (!engine::SingleInstance<UserDecoManager>::Of(e).Claim(*this)) {
        world().Destroy(*this);
        return;
    }
    // Done only after the claim succeeded, so that a duplicate cannot replace the first instance
    // as the placer.
    engine::SingleInstance<DecorationPlacer>::Of(e).Set(*this);
    decoMode_ = false;
    Reset();
}

void UserDecoManager::OnDestroy() {
    engine::Engine& e = engine::Engine::Current();
    engine::SingleInstance<UserDecoManager>::Of(e).Release(*this);
    engine::SingleInstance<DecorationPlacer>::Of(e).Release(*this);
}

void UserDecoManager::Update() {
    if (instance() != this)
        return;
    // The room follows the running minigame's authored room.
    const Minigames active = ActiveMinigameId();
    // The search over every component runs only when the minigame changed.
    if (const IMinigame* known = activeMinigame_.get(); known && known->id == active) {
        actRoom_ = known->decoRoom;
        return;
    }
    // If no minigame carries the active id, room and handle stay as they were, so a room given
    // through SetRoom remains in force.
    for (IMinigame* minigame : world().FindObjectsOfType<IMinigame>())
        if (minigame->id == active) {
            actRoom_ = minigame->decoRoom;
            activeMinigame_ = minigame->handle<IMinigame>();
            return;
        }
}

bool UserDecoManager::IsDecoModeAllowed() const {
    // Not while the disco plays a song.
    if (const auto* disco = dynamic_cast<const MinigameDisco*>(activeMinigame_.get());
        disco && !disco->decoButtonActive)
        return false;
    const Items* items = Items::instance();
    return items && IsRoom(actRoom_) && items->GetNumDecoForRoom(actRoom_) > 0;
}

void UserDecoManager::SetDecoMode(bool decoMode) {
    // Repeated calls with the same value end here, so the dog is switched and the event traced
    // only on a real change.
    if (decoMode == decoMode_)
        return;
    decoMode_ = decoMode;
    // The puppy keeps out of the way while the room is decorated.
    if (Dog* dog = engine::SingleInstance<Dog>::Find())
        dog->Show(!decoMode);
    engine::Trace::Event("decomode", {{"on", decoMode}});
}

bool UserDecoManager::IsItemUsable(const InteractionItem& item) const {
    // Items of another kind make the cast null and are refused. OnSetItem relies on this method
    // for the room check too, before it indexes objects_.
    const auto* deco = dynamic_cast<const ItemUserDeco*>(&item);
    return deco && IsRoom(actRoom_) && deco->AllowedIn(actRoom_);
}

void UserDecoManager::OnSetItem(const InteractionItem& item) {
    if (!IsItemUsable(item)) {
        minigame_support::PlayOneShot(GetComponent<engine::AudioSource>(), wrongItemSound);
        return;
    }
    // Objects are asked in the order they registered, and the first that returns true ends the
    // search. If none takes the item, choices_ stays unchanged.
    for (const engine::Handle<UserDecoObject>& handle :
         objects_[static_cast<std::size_t>(actRoom_)])
        if (UserDecoObject* object = handle.get(); object && object->OnSetItem(item.id)) {
            choices_.Set(object->id, item.id);
            return;
        }
}

void UserDecoManager::AddObject(UserDecoObject& object) {
    if (!IsRoom(object.room))
        return;
    auto& list = objects_[static_cast<std::size_t>(object.room)];
    std::erase_if(list, [](const engine::Handle<UserDecoObject>& h) { return !h; });
    list.push_back(object.handle<UserDecoObject>());
    // The object is called directly, not through the manager's OnSetItem, so restoring does not
    // offer the item to other objects of the room. An item the object does not know leaves its
    // look alone.
    if (const std::string_view stored = choices_.ItemFor(object.id); !stored.empty())
        object.OnSetItem(stored);
}

void UserDecoManager::Reset() {
    for (auto& list : objects_)
        list.clear();
}

}  // namespace game
