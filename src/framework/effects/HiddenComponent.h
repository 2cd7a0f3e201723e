#pragma once

// The hidden per-frame component behind a framework facade: the running engine's one, found among
// the loaded objects or, with `create`, made on a new object of the given name. Null without a
// running engine (or when there is none and `create` is false).

#include <string>
#include <string_view>

#include "framework/EngineAccess.h"
#include "platform/Engine.h"
#include "platform/Handle.h"

namespace framework {

template <class T>
struct HiddenComponentSlot final : engine::EngineService {
    engine::Handle<T> cached;
};

template <class T>
T* HiddenComponent(std::string_view objectName, bool create) {
    engine::Engine* e = CurrentEngine();
    if (e == nullptr)
        return nullptr;
    engine::Handle<T>& cached = e->Service<HiddenComponentSlot<T>>().cached;
    if (T* component = cached.get(); component != nullptr && !component->destroyed())
        return component;
    T* found = e->world().template FindObjectOfType<T>(true);
    if (found != nullptr && found->destroyed())
        found = nullptr;
    if (found == nullptr && create)
        found = &e->world().CreateObject(std::string(objectName)).template AddComponent<T>();
    cached = found ? found->template handle<T>() : engine::Handle<T>{};
    return found;
}

}  // namespace framework
