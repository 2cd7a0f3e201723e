#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Transform.h"

namespace engine {

class World;

using SceneId = int;
constexpr SceneId kNoScene = -1;

// A node of the scene graph: name, tag, layer, active flag, a transform, components and children.
// Objects are owned by their World; destruction happens at the end of the frame.
class SceneObject {
  public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* root();
    // Position among the parent's children (or among the roots); draw order follows it.
    int siblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Re-parents; with `keepWorldPlacement` the object stays where it is in the world, otherwise
    // its local placement is kept. A null parent makes it a root. Cycles are refused.
    bool SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    // A descendant by a path of names, "head/nose"; null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;

    bool keepOnLoad() const { return keepOnLoad_; }
    // Kept across single scene loads (applies to the root of the object).
    void SetKeepOnLoad(bool keep) { keepOnLoad_ = keep; }
    SceneId scene() const { return scene_; }
    bool destroyed() const { return destroyPending_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) {
        return Attach(std::move(component));
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_)
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_)
                out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Calls `fn` on every component of this object that implements interface I (how messages
    // sent by name, "OnUserClick" and the like, are delivered). Returns how many received it.
    template <class I, class F>
    int Notify(F&& fn) const {
        int n = 0;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyPending_)
                continue;
            if (auto* r = dynamic_cast<I*>(c)) {
                fn(*r);
                ++n;
            }
        }
        return n;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Handle<SceneObject> handle() { return Handle<SceneObject>(this, lifetime_); }
    const Lifetime& lifetime() const { return lifetime_; }

  private:
    friend class World;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void AddChild(SceneObject* child);
    void RemoveChild(SceneObject* child);

    World* world_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepOnLoad_ = false;
    bool destroyPending_ = false;
    SceneId scene_ = kNoScene;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    Lifetime lifetime_;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (SceneObject* child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_)
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (SceneObject* child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
T* ComponentRef<T>::get() const {
    SceneObject* o = object.get();
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace engine
