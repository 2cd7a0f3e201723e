/*
 * Runs the room where the dog is fed, given toys, swiped, tapped and handed gifts. A swipe or tap
 * goes through ChooseReaction and the focus manager to OnGetFocus, which plays the reaction; an
 * item goes through OnItemDrop, which plays its own. Both leave `lastAction` set until
 * OnActionComplete grants the XP and clears it. Step polls the dog's state for gifts, item drags,
 * the hold that leads to stroking and the bark. The dog's state and the panel's position gate most
 * of this, so changing either in one handler affects the others.
 */
#include "minigames/std/MinigameStd.h"

#include "base/Calendar.h"
#include "camera/CameraControl.h"
#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "items/ItemData.h"
#include "items/Items.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"

namespace game {

using namespace minigame_support;

namespace {

bool IsCareItem(const InteractionItem& item) {
    return item.Is<ItemFood>() || item.Is<ItemToy>();
}

// Returns a reference to one of its arguments, so both strings must outlive the use of the result.
const std::string& Or(const std::string& own, const std::string& standard) {
    return own.empty() ? standard : own;
}

constexpr engine::Vec3 kFirstDecoDropPoint{0, 1.1f, 0};

}  // namespace

void MinigameStd::Awake() {
    Init();
}

void MinigameStd::Start() {
    InventoryPanel::Current().Show(true);
    barkTimer = 0;
    // The flag is set only when the decoration is really dropped. If it is already in the
    // inventory, that check alone prevents a second one.
    if (Items* items = Items::instance(); items && !items->startUpItemsPlaced &&
                                          !idFirstDeco.empty() &&
                                          !items->IsInInventory(idFirstDeco)) {
        DropFlyingItem(idFirstDeco, spriteFirstDeco, kFirstDecoDropPoint);
        items->startUpItemsPlaced = true;
    }
    engine::Engine::Current().Service<Calendar>().UpdateDate();
}

void MinigameStd::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void MinigameStd::Step(float deltaTime) {
    Dog* dog = TheDog();
    InventoryPanel& panel = InventoryPanel::Current();
    MinigameHost& host = MinigameHost::Current();
    if (dog && dog->GetState() == DogState::idle) {
        // The handle keeps a gift that is already standing in the room from being created again;
        // OnGiftCollected resets it to make way for the next.
        if (host.IsGiftOutstanding() && CameraControl::IsTargetReached() && !objectGift_) {
            dog->PlayAnimation("get_gift", false);
            if (!templateGift.empty())
                if (engine::SceneObject* gift =
                        engine::Engine::Current().loader().Instantiate(templateGift.path))
                    objectGift_ = gift->handle();
            panel.Show(false);
        } else if (const InteractionItem* dragged = panel.GetDragItem();
                   dragged && IsCareItem(*dragged)) {
            // The item may have been picked up while the dog was busy. Asking again on idle frames
            // lets the drag animations start once the dog can play them.
            OnItemDrag(*dragged);
        }
    } else if (dog && dog->GetState() == DogState::waitingForItem && !panel.GetDragItem()) {
        // The dog still waits but nothing is being dragged any more, so it goes back to its idle
        // animation.
        dog->PlayAnimation(idleAnimation, false);
    }

    if (dragOverDog) {
        // The comparison below is strict: with a limit of 1 and frames of 0.25 seconds, the fourth
        // frame reaches 1.0 and does nothing, and the fifth, at 1.25, asks for the focus. If the
        // dog or the panel is not ready, the hold is dropped and a new drag has to start on the
        // dog.
        wantsStrokeCounter += deltaTime;
        const bool ready = dog && dog->GetState() == DogState::idle && panel.IsAtPosition();
        if (wantsStrokeCounter > dragToStrokeTime && ready)
            FocusManager::RequestFocus(object(), FocusPriority::Dog);
        else if (!ready)
            dragOverDog = false;
        // Leaving here keeps the bark timer still while a finger rests on the dog.
        return;
    }

    barkTimer += deltaTime;
    if (barkTimer > barkOnIdleTime) {
        if (dog)
            dog->PlayAnimation("bark", false);
        barkTimer = 0;
    }
}

void MinigameStd::OnDrag(const engine::DragGesture& drag) {
    switch (drag.phase) {
        case engine::GesturePhase::Started: {
            const Dog* dog = TheDog();
            dragOverDog = dog && dog->IsUnderFinger(drag.position);
            // Reset only when a drag starts, not when it ends, so OnSwipe and OnTap can still see
            // how long the finger was held.
            wantsStrokeCounter = 0;
            break;
        }
        case engine::GesturePhase::Ended:
            dragOverDog = false;
            break;
        case engine::GesturePhase::Updated:
            break;
    }
}

void MinigameStd::ChooseReaction(const SwipeAction& action, TrackActions kind) {
    // The choice is stored before the focus is requested, because OnGetFocus plays whatever is
    // stored here. The action is copied, so later changes to the configured one do not reach a
    // pending reaction.
    lastSwipeAction = action;
    lastSwipeKind_ = kind;
    lastAction = ActionType::swipe;
    FocusManager::RequestFocus(object(), FocusPriority::Dog);
}

void MinigameStd::OnSwipe(const engine::SwipeGesture& swipe) {
    if (MinigameHost::Current().IsDecoModeActive() || InventoryPanel::Current().GetDragItem())
        return;
    const Dog* dog = TheDog();
    // A finger held for dragToStrokeTime or longer belongs to stroking: with a limit of 1, a swipe
    // that ends a hold of 1.2 seconds is ignored.
    if (!dog || !dog->IsUnderFinger(swipe.startPosition) || dog->GetState() != DogState::idle ||
        wantsStrokeCounter >= dragToStrokeTime)
        return;
    switch (swipe.direction) {
        case engine::SwipeDirection::Right:
            ChooseReaction(swipeRight, TrackActions::swipeRight);
            break;
        case engine::SwipeDirection::Left:
            ChooseReaction(swipeLeft, TrackActions::swipeLeft);
            break;
        case engine::SwipeDirection::Up:
            ChooseReaction(swipeUp, TrackActions::swipeUp);
            break;
        case engine::SwipeDirection::Down:
            ChooseReaction(swipeDown, TrackActions::swipeDown);
            break;
        case engine::SwipeDirection::None:
            break;
    }
}

void MinigameStd::OnTap(const engine::TapGesture& tap) {
    if (MinigameHost::Current().IsDecoModeActive())
        return;
    const Dog* dog = TheDog();
    if (!dog || !dog->IsUnderFinger(tap.position) || dog->GetState() != DogState::idle ||
        wantsStrokeCounter >= dragToStrokeTime)
        return;
    ChooseReaction(swipeTap, TrackActions::tap);
}

void MinigameStd::OnGetFocus() {
    Dog* dog = TheDog();
    InventoryPanel& panel = InventoryPanel::Current();
    MinigameHost& host = MinigameHost::Current();
    if (FocusManager::GetFocusPriority() == FocusPriority::Dog) {
        // The conditions are tested again because the dog, the gift or the panel may have changed
        // between the request and the grant.
        if (!dog || dog->GetState() != DogState::idle || host.IsGiftOutstanding() ||
            !panel.IsAtPosition()) {
            FocusManager::ReleaseFocus(&object());
        } else if (dragOverDog && wantsStrokeCounter > dragToStrokeTime) {
            // The switch releases every focus.
            host.SetMinigame(Minigames::MinigameStroke);
            barkTimer = 0;
        } else {
            // A toy from an earlier action must be gone before the dog starts a new reaction.
            DestroyLastToy();
            panel.Show(false);
            dog->PlayAnimation(lastSwipeAction.animName, false);
            FocusManager::ReleaseFocus(&object());
            barkTimer = 0;
        }
    }
    // Reached for every focus priority. An action still recorded while the dog is idle and the
    // panel is in place is settled here, without waiting for the dog's report.
    if (lastAction != ActionType::undef && dog && dog->GetState() == DogState::idle &&
        panel.IsAtPosition())
        OnActionComplete();
}

void MinigameStd::StartDragAnimations(const InteractionItem& item) {
    Dog* dog = TheDog();
    if (!dog || dog->GetState() != DogState::idle)
        return;
    // An item's own animation names win over the room's standard ones, and the looped animation is
    // requested after the one that leads into it.
    dog->PlayAnimation(Or(item.dragAni, stdDragAni), false);
    dog->PlayAnimation(Or(item.dragLoopAni, stdDragLoopAni), true);
}

void MinigameStd::OnItemDrag(const InteractionItem& _item) {
    if (!IsCareItem(_item)) {
        if (Dog* dog = TheDog())
            dog->PlayAnimation("bark", false);
        return;
    }
    StartDragAnimations(_item);
}

// A drop of anything but food or a toy just plays a sound, and one beside the dog counts as a
// cancel. A drop on the dog is accepted only while it is waiting for an item; otherwise nothing is
// used up.
void MinigameStd::OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) {
    if (!IsCareItem(_item)) {
        PlayOnce(GetComponent<engine::AudioSource>(), wrongItemSound);
        return;
    }
    Dog* dog = TheDog();
    if (!dog || !dog->IsUnderFinger(_position)) {
        OnItemCancel(_item);
        return;
    }
    if (dog->GetState() != DogState::waitingForItem)
        return;
    // Must come before `lastToy_` is overwritten below, or the handle to the earlier toy would be
    // lost and the toy would stay in the room.
    DestroyLastToy();
    if (const ItemToy* toy = _item.As<ItemToy>(); toy && !toy->toyObject.empty()) {
        engine::SceneObject* bone =
            toy->parentBone != DogBone::undef ? dog->GetBone(toy->parentBone) : nullptr;
        engine::SceneObject* made =
            bone ? engine::Engine::Current().loader().Instantiate(
                       toy->toyObject.path, bone->transform().position(),
                       bone->transform().rotation(), bone)
                 : engine::Engine::Current().loader().Instantiate(toy->toyObject.path);
        if (made) {
            lastToy_ = made->handle();
            // A delayed toy is created hidden and shown by OnActionStart. A toy without a bone is
            // visible at once, whatever its delay setting.
            if (bone && toy->visibilityDelay)
                made->SetActive(false);
        }
    }
    dog->PlayAnimation(_item.dropAni, false);
    // Only the address is kept, and OnActionStart and OnActionComplete read through it later, so
    // the item must outlive the animation.
    lastGivenItem = &_item;
    lastAction = ActionType::item;
    if (Items* items = Items::instance())
        items->UseInventoryItem(_item);
    InventoryPanel& panel = InventoryPanel::Current();
    panel.Reload(defaultItemTab);
    // The panel stays away during the animation; OnActionComplete or OnIdleAnimation brings it
    // back.
    panel.Show(false);
}

void MinigameStd::OnItemCancel(const InteractionItem& _item) {
    Dog* dog = TheDog();
    // In any other state no drag animation is holding the dog, so there is nothing to wind down.
    if (dog && dog->GetState() == DogState::waitingForItem)
        dog->PlayAnimation(Or(_item.cancelAni, stdCancelAni), false);
}

void MinigameStd::OnActionStart() {
    if (lastGivenItem && lastGivenItem->Is<ItemToy>())
        if (engine::SceneObject* toy = lastToy_.get())
            toy->SetActive(true);
}

void MinigameStd::Count(TrackActions kind) {
    ++numActions;
    // The kind is used directly as an index, so numTrackActions itself must not be passed: it lies
    // one past the last counter.
    ++trackActions[static_cast<std::size_t>(kind)];
}

void MinigameStd::OnActionComplete() {
    MinigameHost& host = MinigameHost::Current();
    if (lastAction == ActionType::swipe) {
        InventoryPanel::Current().Show(true);
        host.AddXP(lastSwipeAction.xpBonus, MinigameHost::XPType::love);
        Count(lastSwipeKind_);
    } else if (lastAction == ActionType::item) {
        if (const ItemFood* food = lastGivenItem ? lastGivenItem->As<ItemFood>() : nullptr) {
            // The effect is moved to a bone only if the food names one and the dog has it;
            // otherwise it stays where it was created.
            engine::SceneObject* effect = CreateNamedEffect(food->particle);
            if (Dog* dog = TheDog(); effect && dog && food->particleParent != DogBone::undef)
                if (engine::SceneObject* bone = dog->GetBone(food->particleParent))
                    effect->transform().SetPosition(bone->transform().position());
            host.AddXP(food->xpBonus, MinigameHost::XPType::food);
            Count(TrackActions::food);
        } else if (const ItemToy* toy = lastGivenItem ? lastGivenItem->As<ItemToy>() : nullptr) {
            DestroyLastToy();
            host.AddXP(toy->xpBonus, MinigameHost::XPType::fun);
            Count(TrackActions::toy);
        }
        InventoryPanel::Current().Show(true);
        barkTimer = 0;
    }
    // Clearing this makes a repeated report harmless: a second call matches neither branch and
    // grants no XP.
    lastAction = ActionType::undef;
}

void MinigameStd::OnIdleAnimation() {
    DestroyLastToy();
    InventoryPanel& panel = InventoryPanel::Current();
    if (!panel.IsVisible())
        panel.Show(true);
}

void MinigameStd::OnGiftCollected() {
    const Gift gift = MinigameHost::Current().OnGiftCollected();
    // Only the handle is dropped, so OnDestroy no longer touches a collected gift.
    objectGift_.reset();
    PlayOnce(GetComponent<engine::AudioSource>(), soundGifts);
    const engine::SceneObject* box = world().Find("box_jointbox");
    // Without the box the items fly from the room object's own position.
    const engine::Vec3 from = box ? box->transform().position() : transform().position();
    for (const InventoryItem& entry : gift.items)
        for (int i = 0; i < entry.count; ++i)
            if (entry.item)
                DropFlyingItem(entry.item->id, entry.item->sprite, from);
    InventoryPanel::Current().Reload(defaultItemTab);
    barkTimer = 0;
}

void MinigameStd::OnSleepIn() {
    if (Dog* dog = TheDog()) {
        // The running animation is stopped first so that the looped idle takes over from a clean
        // start.
        dog->StopAnimation();
        dog->PlayAnimation("idle", true);
    }
}

bool MinigameStd::StandardButtonsVisible() {
    const MinigameHost& host = MinigameHost::Current();
    const Dog* dog = TheDog();
    return dog && CameraControl::IsTargetReached() && !host.IsMapVisible() &&
           !host.IsHelpVisible() && InventoryPanel::Current().IsAtPosition() &&
           dog->GetState() != DogState::busy;
}

// Unlike StandardButtonsVisible, this ignores the dog and the map and help screens.
bool MinigameStd::IsInIdleState() {
    return InventoryPanel::Current().IsAtPosition() && CameraControl::IsTargetReached();
}

void MinigameStd::DestroyLastToy() {
    if (engine::SceneObject* toy = lastToy_.get())
        world().Destroy(*toy);
    // The handle is cleared even if the toy had already gone, so calling this twice does no harm.
    lastToy_.reset();
}

void MinigameStd::DeInit() {
    world().Destroy(object());
}

// Removes a leftover toy and an uncollected gift, then writes the summary. Reading the tracked XP
// also resets it, so it must be read once per visit.
void MinigameStd::OnDestroy() {
    DestroyLastToy();
    if (engine::SceneObject* gift = objectGift_.get())
        world().Destroy(*gift);
    const auto count = [this](TrackActions kind) {
        return static_cast<std::int64_t>(trackActions[static_cast<std::size_t>(kind)]);
    };
    // The visit's summary; nobody collects it beyond the trace.
    engine::Trace::Event(
        "visit", {{"minigame", "MinigameStd"},
                  {"actions", static_cast<std::int64_t>(numActions)},
                  {"xp", static_cast<std::int64_t>(MinigameHost::Current().GetAndResetTrackXP())},
                  {"food", count(TrackActions::food)},
                  {"toy", count(TrackActions::toy)},
                  {"swipeDown", count(TrackActions::swipeDown)},
                  {"swipeUp", count(TrackActions::swipeUp)},
                  {"swipeLeft", count(TrackActions::swipeLeft)},
                  {"swipeRight", count(TrackActions::swipeRight)},
                  {"tap", count(TrackActions::tap)}});
}

}  // namespace game
