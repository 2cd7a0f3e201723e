#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ComponentPool.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"
#include "platform/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;

// Puts the type name and the field visit into a component class. First thing in the class body:
//   class Dog : public engine::Component { ENGINE_COMPONENT(Dog) public: ... };
#define ENGINE_COMPONENT(Type)                                   \
  public:                                                        \
    static constexpr std::string_view kTypeName = #Type;         \
    std::string_view TypeName() const override {                 \
        return kTypeName;                                        \
    }                                                            \
    void VisitFields(::engine::FieldVisitor& visitor) override { \
        this->Fields(visitor);                                   \
    }                                                            \
                                                                 \
  private:

// Behaviour attached to a scene object. The engine calls the hooks in the frame order:
// Awake when created on an active object (or when the object first becomes active), OnEnable /
// OnDisable as it is enabled and disabled, Start once before its first update, then Update,
// FixedUpdate, LateUpdate and OnGui, and OnDestroy when it is destroyed at the end of a frame.
class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Components live in the component pool (see ComponentPool.h).
    static void* operator new(std::size_t size) { return component_pool::Allocate(size); }
    static void operator delete(void* pointer, std::size_t size) noexcept {
        component_pool::Free(pointer, size);
    }

    virtual std::string_view TypeName() const = 0;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
    // Components without authored fields inherit this empty list.
    template <class V>
    void Fields(V&) {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyPending_; }

    // Starts a routine; it runs at once up to its first wait and is then resumed once per frame
    // after the updates. Routines stop when the component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    std::size_t runningRoutines() const;

    template <class T>
    T* GetComponent() const;

    template <class T>
    Handle<T> handle() {
        return Handle<T>(dynamic_cast<T*>(this), lifetime_);
    }
    const Lifetime& lifetime() const { return lifetime_; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The per-frame hooks below are skipped for classes that do not override them: the default
    // bodies tell the engine so the first time they run.
    virtual void Update() { hooks_ &= ~kHookUpdate; }
    virtual void FixedUpdate() { hooks_ &= ~kHookFixedUpdate; }
    virtual void LateUpdate() { hooks_ &= ~kHookLateUpdate; }
    virtual void OnGui() { hooks_ &= ~kHookOnGui; }
    virtual void OnDestroy() {}

  public:
    // Engine side.
    bool runnable() const { return runnable_; }
    std::uint8_t hookBits() const { return hooks_; }

  private:
    friend class SceneObject;
    friend class World;

  public:
    enum : std::uint8_t {
        kHookUpdate = 1,
        kHookFixedUpdate = 2,
        kHookLateUpdate = 4,
        kHookOnGui = 8,
    };

  private:
    struct RunningRoutine {
        RoutineId id;
        Routine routine;
        bool stopped = false;
        std::int64_t startFrame = 0;  // not resumed again in the frame it started
    };

    void RefreshRunnable();
    void TickRoutines(float deltaTime, float unscaledDeltaTime);
    void DropStoppedRoutines();

    // The flags the frame loop reads come first, beside the vtable pointer.
    std::uint8_t hooks_ = kHookUpdate | kHookFixedUpdate | kHookLateUpdate | kHookOnGui;
    bool runnable_ = false;  // started, enabled, on an active object, not being destroyed
    bool enabled_ = true;
    bool awakened_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
    bool started_ = false;
    bool destroyPending_ = false;
    bool finalized_ = false;  // OnDisable/OnDestroy have run
    bool tickingRoutines_ = false;
    bool listedForRoutines_ = false;
    SceneObject* object_ = nullptr;
    Lifetime lifetime_;
    // Kept apart so that a component without routines stays small (one cache line for the
    // frame loop's reads and a little state of the subclass).
    struct Routines {
        std::vector<RunningRoutine> running;
        RoutineId nextId = 1;
    };
    std::unique_ptr<Routines> routines_;
    bool hasRoutines() const { return routines_ && !routines_->running.empty(); }
};

// A typed reference to a component on an object of the same file; authored as the object's path.
template <class T>
struct ComponentRef {
    ObjectRef object;
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace engine
