/*
 * Collects focus requests during a frame and grants at most one of them when the frame ends.
 * FocusState holds the queue, the current focus and the lock; its end-of-frame hook runs Resolve,
 * which picks the winner and notifies it. Requests enter the queue only while no focus is held and
 * the system is unlocked, so a holder has to release before others can ask. FocusManager forwards
 * static calls to the current engine's FocusState and falls back to neutral answers without an
 * engine.
 */
#include "gui/FocusManager.h"

#include "gui/FocusReceiver.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace game {

FocusState::FocusState(engine::Engine& engine) : engine_(engine) {
    hook_ = engine.AddEndOfFrameHook([this] { Resolve(); });
}

// The hook captures `this`, so it has to go before the object does.
FocusState::~FocusState() {
    engine_.RemoveEndOfFrameHook(hook_);
}

void FocusState::RequestFocus(engine::SceneObject& obj, FocusPriority prio, int zIndex) {
    if (!IsFocusEmpty() || locked_)
        return;
    objects_.push_back(FocusObject{prio, obj.handle(), zIndex});
}

// Only the granted focus is dropped; queued requests stay and are still resolved.
void FocusState::ReleaseFocus(const engine::SceneObject* obj) {
    if (!obj || (current_ && current_->gameObject.get() == obj))
        current_.reset();
}

bool FocusState::IsFocusEmpty() const {
    return !current_.has_value();
}

FocusPriority FocusState::GetFocusPriority() const {
    return current_ ? current_->priority : FocusPriority::NoObject;
}

// Locking acts at once and cancels a pending unlock. Unlocking waits for the end of Resolve, so
// requests made later in the same frame are still dropped. Calls are not counted: one unlock ends
// any number of locks.
void FocusState::Lock(bool lock) {
    if (lock) {
        locked_ = true;
        unlock_ = false;
    } else {
        unlock_ = true;
    }
}

void FocusState::Resolve() {
    const FocusObject* best = nullptr;
    int bestPriority = -1;
    int bestZ = FocusObject::kNoZIndex;
    for (const FocusObject& o : objects_) {
        const int p = static_cast<int>(o.priority);
        // Priority decides first, then the z-index. Both comparisons are strict, so of two equal
        // requests the earlier one wins.
        if (p > bestPriority || (p == bestPriority && o.zIndex > bestZ)) {
            best = &o;
            bestPriority = p;
            bestZ = o.zIndex;
        }
    }
    // The queue is emptied before anyone is notified, so a handler that releases the focus and
    // requests it again in OnGetFocus adds to a fresh queue for the next frame.
    std::vector<FocusObject> requests = std::move(objects_);
    objects_.clear();
    if (best) {
        current_ = *best;
        if (engine::SceneObject* target = current_->gameObject.get()) {
            if (target->Notify<FocusReceiver>([](FocusReceiver& r) { r.OnGetFocus(); }) == 0)
                engine::Log::Error("OnGetFocus has no receiver on '" + target->name() + "' (" +
                                   current_->ToString() + ")");
        } else {
            current_.reset();  // the requester went away before it was granted
        }
    }
    if (unlock_) {
        locked_ = false;
        unlock_ = false;
    }
}

FocusState* FocusManager::state() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? &e->Service<FocusState>() : nullptr;
}

void FocusManager::RequestFocus(engine::SceneObject& obj, FocusPriority prio) {
    RequestFocus(obj, prio, FocusObject::kNoZIndex);
}

void FocusManager::RequestFocus(engine::SceneObject& obj, FocusPriority prio, int zIndex) {
    if (FocusState* s = state())
        s->RequestFocus(obj, prio, zIndex);
}

void FocusManager::ReleaseFocus(const engine::SceneObject* obj) {
    if (FocusState* s = state())
        s->ReleaseFocus(obj);
}

// Without an engine the focus counts as empty, and in the same way IsLocked answers false.
bool FocusManager::IsFocusEmpty() {
    FocusState* s = state();
    return !s || s->IsFocusEmpty();
}

FocusPriority FocusManager::GetFocusPriority() {
    FocusState* s = state();
    return s ? s->GetFocusPriority() : FocusPriority::NoObject;
}

void FocusManager::Lock(bool lock) {
    if (FocusState* s = state())
        s->Lock(lock);
}

bool FocusManager::IsLocked() {
    FocusState* s = state();
    return s && s->IsLocked();
}

void FocusManager::Awake() {
    state();
    // The flag goes on the root of this object's hierarchy, not on the object itself.
    object().root()->SetKeepOnLoad(true);
}

}  // namespace game
