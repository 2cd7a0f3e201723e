/*
 * Keeps the scene graph consistent as objects are re-parented, reordered, switched on or off and
 * given components. Parent and child links are plain pointers that must change together, while
 * components are owned here. Activity is derived: SetActive and SetParent recompute it from the
 * parent, and UpdateActiveInHierarchy carries a change down the tree and runs the component hooks.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    lifetime_.End();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
        layer = std::clamp(layer, 0, 31);
    }
    layer_ = layer;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

namespace {
// The index counts positions after the item is taken out: moving A to 2 in A B C D gives B C A D.
// Clamping lets SetAsLastSibling pass a huge index to reach the end.
void MoveWithin(std::vector<SceneObject*>& list, SceneObject* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return;
    list.erase(it);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}
}  // namespace

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots();
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (parent_)
        MoveWithin(parent_->children_, this, index);
    else
        world_->MoveRoot(*this, index);
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor)
            return true;
    return false;
}

void SceneObject::AddChild(SceneObject* child) {
    children_.push_back(child);
}

void SceneObject::RemoveChild(SceneObject* child) {
    std::erase(children_, child);
}

bool SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_)
        return true;
    if (parent == this || (parent && parent->IsDescendantOf(*this))) {
        Log::Error("Cannot make '" + name_ + "' a child of its own descendant");
        return false;
    }
    // World placement is read before relinking, because it depends on the old parent chain.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    if (parent_)
        parent_->RemoveChild(this);
    SceneObject* old = parent_;
    parent_ = parent;
    if (parent_)
        parent_->AddChild(this);
    world_->HierarchyChanged();
    if ((old == nullptr) != (parent == nullptr))
        world_->RootsChanged(*this);
    transform_.Invalidate();

    if (keepWorldPlacement) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // Local scale is the world scale divided by the parent's, so 6 under a parent of 2 becomes
        // 3. A zero parent axis gives 0 instead of a division by zero.
        const Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3(1);
        transform_.SetLocalScale(Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                      parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                      parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
    }
    // Done last, since it can run component hooks, which then see the final parent and placement.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    return true;
}

// An empty path gives this object. Each step takes the first child of that name without
// backtracking: with two children named "head", "head/nose" looks only in the first.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (SceneObject* child : current->children_)
            if (child->name_ == part && !child->destroyPending_) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Stopping here is enough for the whole subtree, whose state depends on this object only
    // through the unchanged flag.
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    world_->StartsMayChange();
    if (!world_->constructing()) {
        // Hooks may attach components and so reallocate the vector; an index stays usable where an
        // iterator would not.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyPending_)
                continue;
            if (now) {
                world_->Wake(c);
            } else {
                if (c.enableCalled_) {
                    // Cleared before the hook, so a nested change of state does not call OnDisable
                    // a second time.
                    c.enableCalled_ = false;
                    c.OnDisable();
                }
                c.StopAllRoutines();
            }
            c.RefreshRunnable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy(now);
}

// The back pointer is set before Register and Wake so that hooks can reach their object. A
// component attached to an inactive object is woken later by UpdateActiveInHierarchy.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    world_->Register(c);
    if (!world_->constructing() && activeInHierarchy_)
        world_->Wake(c);
    return c;
}

}  // namespace engine
