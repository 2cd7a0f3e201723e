#pragma once

#include <concepts>
#include <memory>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/EngineService.h"
#include "platform/Handle.h"

namespace engine {

// The one instance of T in an engine: a per-engine slot that a candidate claims and that turns
// empty by itself when its holder dies. It takes the place of process-wide "instance" pointers,
// so that two engines in one process never see each other's managers.
//   void Map::Awake() { SingleInstance<Map>::Of(engine).Claim(*this); }
//   if (Map* map = SingleInstance<Map>::Find()) ...
// T may be an interface that a component implements (the slot then watches the component).
template <class T>
class SingleInstance final : public EngineService {
  public:
    static SingleInstance& Of(Engine& engine) { return engine.Service<SingleInstance>(); }
    // The instance in the current engine; null without an engine or without an instance.
    static T* Find() {
        Engine* engine = Engine::TryCurrent();
        SingleInstance* slot = engine ? engine->FindService<SingleInstance>() : nullptr;
        return slot ? slot->get() : nullptr;
    }

    T* get() const { return life_.expired() ? nullptr : instance_; }
    explicit operator bool() const { return get() != nullptr; }

    // Makes `candidate` the instance unless another one lives; true when `candidate` is the
    // instance afterwards.
    bool Claim(T& candidate, const Lifetime& life) {
        if (T* current = get())
            return current == &candidate;
        Set(candidate, life);
        return true;
    }
    // Makes `candidate` the instance, replacing a living one.
    void Set(T& candidate, const Lifetime& life) {
        instance_ = &candidate;
        life_ = life.Watch();
    }
    // Empties the slot when `holder` holds it.
    void Release(const T& holder) {
        if (get() == &holder)
            Clear();
    }
    void Clear() {
        instance_ = nullptr;
        life_.reset();
    }

    // The same for a component, watched through its own lifetime.
    template <class C>
    requires std::derived_from<C, T> && std::derived_from<C, Component>
    bool Claim(C& component) { return Claim(component, component.lifetime()); }
    template <class C>
    requires std::derived_from<C, T> && std::derived_from<C, Component>
    void Set(C& component) { Set(component, component.lifetime()); }

  private:
    T* instance_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
