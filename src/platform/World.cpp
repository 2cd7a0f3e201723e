/*
 * Keeps the object tree and the component lists of a world and drives waking, frame hooks, lookup
 * and destruction over them. Register lists a component, Wake gives it Awake and OnEnable,
 * RunStarts its Start, and the other Run methods call its hooks frame by frame. Destroy only marks
 * and queues; FlushDestroyed later runs the closing hooks and frees the memory. Hooks may add or
 * destroy things during a walk, so the hook walks go by index, Forget blanks entries instead of
 * erasing them, and Compact removes the blanks once needsCompact_ is set.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Log.h"

namespace engine {

World::World() = default;

World::~World() {
    // Makes Forget return early, so the lists are not searched again for each component.
    tearingDown_ = true;
    // Every hook runs while everything still exists; only then is anything freed.
    for (std::size_t i = 0; i < all_.size(); ++i)
        if (all_[i])
            DestroyComponentNow(*all_[i]);
    for (auto* list :
         {&all_, &updates_, &fixedUpdates_, &lateUpdates_, &guis_, &pendingStart_, &routineOwners_})
        list->clear();
    roots_.clear();
    objects_.clear();
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    object.scene_ = currentScene_;
    objects_.push_back(std::move(owned));
    roots_.push_back(&object);
    if (parent)
        object.SetParent(parent, false);
    return object;
}

std::vector<SceneObject*> World::objects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        out.push_back(o.get());
    return out;
}

// Brings roots_ in line with the object's present parent_, which must be set before the call. The
// search keeps a root from being listed twice.
void World::RootsChanged(SceneObject& object) {
    if (object.parent_) {
        std::erase(roots_, &object);
    } else if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) {
        roots_.push_back(&object);
    }
}

void World::MoveRoot(SceneObject& object, int index) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it == roots_.end())
        return;
    // Taken out first, so the index counts among the remaining roots: with four roots, index 9 is
    // clamped to 3 and puts the object last, and a negative index puts it first.
    roots_.erase(it);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(roots_.size())));
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), &object);
}

// A component enters all the hook lists at first, whichever hooks it has; Compact later takes it
// out of those whose bit is missing in hooks_. Within a phase, hooks run in registration order.
void World::Register(Component& component) {
    HierarchyChanged();
    all_.push_back(&component);
    updates_.push_back(&component);
    fixedUpdates_.push_back(&component);
    lateUpdates_.push_back(&component);
    guis_.push_back(&component);
}

// May be called repeatedly: awakened_ lets Awake run once, and enableCalled_ holds back a second
// OnEnable until it is cleared.
void World::Wake(Component& c) {
    if (c.destroyPending_)
        return;
    if (!c.awakened_) {
        c.awakened_ = true;
        pendingStart_.push_back(&c);
        StartsMayChange();
        c.Awake();
        // Awake may have destroyed the component or deactivated its object; OnEnable must not
        // follow then.
        if (c.destroyPending_ || !c.object_->activeInHierarchy())
            return;
    }
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
    c.RefreshRunnable();
}

// Components of a parent wake before those of its children, and an inactive object holds back
// everything below it. The loops go by index because Awake and OnEnable may add components or
// children.
void World::WakeTree(SceneObject& object) {
    if (object.destroyPending_ || !object.activeInHierarchy_)
        return;
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        Wake(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        WakeTree(*object.children_[i]);
}

World::ConstructionScope::~ConstructionScope() {
    // Lowered before the waking, so constructing() is already false when the outermost scope runs
    // Awake.
    --world_->constructing_;
    if (world_->constructing_ > 0)
        return;
    for (auto& h : roots_)
        if (SceneObject* o = h.get())
            world_->WakeTree(*o);
}

// The flag keeps a component from being listed, and so ticked, twice. Compact resets it on
// removal, which allows a later listing.
void World::ListForRoutines(Component& component) {
    if (component.listedForRoutines_)
        return;
    component.listedForRoutines_ = true;
    routineOwners_.push_back(&component);
}

// ---- destruction --------------------------------------------------------------------------------

void World::Destroy(SceneObject& object) {
    if (object.destroyPending_)
        return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked at once, so the name and tag lookups pass over it from now on,
    // although it stays in memory until the flush.
    for (SceneObject* o : subtree) {
        o->destroyPending_ = true;
        for (auto& c : o->components_)
            c->RefreshRunnable();
    }
    // The top object is enough, since DestroyImmediate collects the subtree again.
    destroyObjects_.push_back(object.handle());
}

void World::Destroy(Component& component) {
    if (component.destroyPending_)
        return;
    component.destroyPending_ = true;
    HierarchyChanged();
    component.RefreshRunnable();
    destroyComponents_.push_back(component.handle<Component>());
}

void World::CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (SceneObject* child : object.children_)
        CollectSubtree(*child, out);
}

void World::Forget(Component& component) {
    if (tearingDown_)
        return;  // the lists go with the world
    // Blanked, not erased: a list may be in the middle of a walk, and erasing would shift later
    // components past its index.
    auto clear = [&](std::vector<Component*>& list) {
        for (auto& c : list)
            if (c == &component)
                c = nullptr;
    };
    clear(all_);
    clear(updates_);
    clear(fixedUpdates_);
    clear(lateUpdates_);
    clear(guis_);
    clear(pendingStart_);
    clear(routineOwners_);
    needsCompact_ = true;
}

void World::DestroyComponentNow(Component& c) {
    // Stops a second pass when OnDisable or OnDestroy leads back here for the same component.
    if (c.finalized_)
        return;
    c.finalized_ = true;
    c.destroyPending_ = true;
    HierarchyChanged();
    c.RefreshRunnable();
    c.StopAllRoutines();
    // The closing hooks mirror the opening ones: no OnDisable without an earlier OnEnable, no
    // OnDestroy without Awake. Freeing the component is left to the caller.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awakened_)
        c.OnDestroy();
    Forget(c);
}

void World::DestroyImmediate(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    for (SceneObject* o : subtree)
        o->destroyPending_ = true;
    // Hooks first, while the whole subtree still exists.
    for (SceneObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            DestroyComponentNow(*o->components_[i]);
    if (object.parent_)
        object.parent_->RemoveChild(&object);
    std::erase(roots_, &object);
    HierarchyChanged();
    // Children are owned by the world list too; drop all of the subtree from it.
    for (SceneObject* o : subtree)
        o->lifetime_.End();
    // The ended lifetimes mark what goes, so one pass frees the whole subtree. The reference
    // `object` dangles from here on.
    std::erase_if(objects_,
                  [](const std::unique_ptr<SceneObject>& o) { return !o->lifetime_.alive(); });
    needsCompact_ = true;
}

void World::FlushDestroyed() {
    // Destroying may queue more destruction (OnDestroy of one object destroying another).
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty());
         ++round) {
        // Taken out of the member first, so that what the hooks queue goes into an empty list for
        // a later round instead of growing the one being walked. After 16 rounds the rest waits
        // for the next call.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components) {
            Component* c = h.get();
            // A component of a dying object is left to DestroyImmediate, which runs its hooks with
            // the rest of the subtree.
            if (!c || c->finalized_ || c->object_->destroyPending_)
                continue;
            DestroyComponentNow(*c);
            auto& list = c->object_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects)
            if (SceneObject* o = h.get())
                DestroyImmediate(*o);
    }
    if (needsCompact_)
        Compact();
}

void World::Compact() {
    // A bit of 0 removes only the blanks; another bit also removes components without that hook.
    // The remaining order is kept.
    auto drop = [](std::vector<Component*>& list, std::uint8_t bit) {
        std::erase_if(list, [bit](Component* c) { return !c || (bit && !(c->hooks_ & bit)); });
    };
    drop(all_, 0);
    drop(updates_, Component::kHookUpdate);
    drop(fixedUpdates_, Component::kHookFixedUpdate);
    drop(lateUpdates_, Component::kHookLateUpdate);
    drop(guis_, Component::kHookOnGui);
    drop(pendingStart_, 0);
    std::erase_if(routineOwners_, [](Component* c) {
        if (!c)
            return true;
        if (!c->hasRoutines()) {
            c->listedForRoutines_ = false;
            return true;
        }
        return false;
    });
    needsCompact_ = false;
}

// ---- lookup -------------------------------------------------------------------------------------

namespace {
// For "a/b/c" the root must be named "a", and "b/c" goes to its FindChild. When that finds nothing
// the search goes on, since several roots may share a name.
SceneObject* FindIn(const std::vector<SceneObject*>& roots, std::string_view path,
                    bool activeOnly) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* r : roots) {
        if (r->destroyed() || r->name() != first)
            continue;
        SceneObject* found =
            slash == std::string_view::npos ? r : r->FindChild(path.substr(slash + 1));
        if (found && (!activeOnly || found->activeInHierarchy()))
            return found;
    }
    return nullptr;
}
}  // namespace

// A plain name is sought among all objects at any depth, in creation order; only a path has to
// begin at a root.
SceneObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos)
        return FindIn(roots_, nameOrPath, true);
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->name_ == nameOrPath)
            return o.get();
    return nullptr;
}

SceneObject* World::FindIncludingInactive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos)
        return FindIn(roots_, nameOrPath, false);
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->name_ == nameOrPath)
            return o.get();
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag_ == tag)
            return o.get();
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag_ == tag)
            out.push_back(o.get());
    return out;
}

// ---- frame phases -------------------------------------------------------------------------------

void World::RunStarts() {
    // Components on inactive objects or disabled wait here; until something is woken, enabled
    // or activated none of them can start, and checking them every frame is wasted.
    if (pendingStart_.empty() || !startsMayChange_)
        return;
    // Cleared before the walk, so that a change made inside a Start asks for another look on the
    // next call.
    startsMayChange_ = false;
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : pending) {
        if (!c || c->started_)
            continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(c);  // starts when it is first enabled and active
            continue;
        }
        c->started_ = true;
        c->Start();
        c->RefreshRunnable();
    }
}

namespace {
// Returns true when a component that was called lacks the hook's bit afterwards, which tells the
// caller to have the list compacted. The component is read again after its call, so it must
// outlive its own hook.
template <class Fn>
bool RunHook(std::vector<Component*>& list, std::uint8_t bit, Fn&& call) {
    bool dropped = false;
    // Components added during the walk get their first call next frame.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->runnable())
            continue;
        call(*c);
        if (!(c->hookBits() & bit))
            dropped = true;
    }
    return dropped;
}
}  // namespace

void World::RunFixedUpdates() {
    needsCompact_ |=
        RunHook(fixedUpdates_, Component::kHookFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdates() {
    needsCompact_ |= RunHook(updates_, Component::kHookUpdate, [](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
    needsCompact_ |=
        RunHook(lateUpdates_, Component::kHookLateUpdate, [](Component& c) { c.LateUpdate(); });
}

void World::RunOnGui(void (*before)(void*), void* context) {
    // `before` sits inside the call, so it is skipped along with components that are not runnable.
    needsCompact_ |= RunHook(guis_, Component::kHookOnGui, [&](Component& c) {
        if (before)
            before(context);
        c.OnGui();
    });
}

void World::RunRoutines(float deltaTime, float unscaledDeltaTime, std::int64_t frame) {
    // Set before the ticks, so frame() already gives the new number inside a routine.
    frame_ = frame;
    const std::size_t n = routineOwners_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = routineOwners_[i];
        if (!c || !c->hasRoutines()) {
            needsCompact_ = true;
            continue;
        }
        c->TickRoutines(deltaTime, unscaledDeltaTime);
        if (!c->hasRoutines())
            needsCompact_ = true;
    }
}

}  // namespace engine
