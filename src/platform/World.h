#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SceneObject.h"

namespace engine {

// Owns every scene object and runs the component hooks of a frame in order.
class World {
  public:
    World();
    ~World();  // destroys what is left, with OnDisable and OnDestroy
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Marks the object and everything below it for destruction at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroys at once (scene unloading, teardown). Not for use from inside the object's hooks.
    void DestroyImmediate(SceneObject& object);
    // Runs the destruction that is due (the last step of a frame).
    void FlushDestroyed();

    // The first active object with this name; "a/b/c" walks from a root through children.
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindIncludingInactive(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    const std::vector<SceneObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    std::vector<SceneObject*> objects() const;

    // While a ConstructionScope lives, new components are not woken; at its end the given
    // roots are woken in tree order (Awake, OnEnable), as a loaded file expects.
    class ConstructionScope {
      public:
        explicit ConstructionScope(World& world) : world_(&world) { ++world_->constructing_; }
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
        void WakeOnExit(SceneObject& root) { roots_.push_back(root.handle()); }

      private:
        World* world_;
        std::vector<Handle<SceneObject>> roots_;
    };
    bool constructing() const { return constructing_ > 0; }

    // The scene that objects created now belong to.
    void SetCurrentScene(SceneId scene) { currentScene_ = scene; }
    SceneId currentScene() const { return currentScene_; }

    // Frame phases, called by the engine.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunRoutines(float deltaTime, float unscaledDeltaTime, std::int64_t frame);
    void RunLateUpdates();
    // `before` (when given) runs before each component's OnGui.
    void RunOnGui(void (*before)(void*) = nullptr, void* context = nullptr);
    std::int64_t frame() const { return frame_; }
    void SetFrame(std::int64_t frame) { frame_ = frame; }

    // Changes whenever an object is re-parented or a component is added or goes, so that what
    // is derived from the tree (a canvas's root canvas) can be kept until it changes.
    std::uint64_t hierarchyRevision() const { return hierarchyRevision_; }

  private:
    friend class SceneObject;
    friend class Component;

    void Register(Component& component);
    void Wake(Component& component);
    void WakeTree(SceneObject& object);
    void RootsChanged(SceneObject& object);
    void MoveRoot(SceneObject& object, int index);
    void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out);
    void DestroyComponentNow(Component& component);
    void Forget(Component& component);
    void Compact();
    void ListForRoutines(Component& component);
    void HierarchyChanged() { ++hierarchyRevision_; }
    // A component was woken, enabled or disabled, or an object's activity changed: a component
    // waiting for its Start may be ready now.
    void StartsMayChange() { startsMayChange_ = true; }

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> all_;
    std::vector<Component*> updates_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> guis_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> routineOwners_;
    std::vector<Handle<SceneObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    int constructing_ = 0;
    SceneId currentScene_ = kNoScene;
    std::int64_t frame_ = 0;
    std::uint64_t hierarchyRevision_ = 0;
    bool needsCompact_ = false;
    bool startsMayChange_ = false;
    bool tearingDown_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : all_)
        if (c && !c->destroyPending_ && (includeInactive || c->isActiveAndEnabled()))
            if (auto* t = dynamic_cast<T*>(c))
                return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : all_)
        if (c && !c->destroyPending_ && (includeInactive || c->isActiveAndEnabled()))
            if (auto* t = dynamic_cast<T*>(c))
                out.push_back(t);
    return out;
}

}  // namespace engine
