#pragma once

#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace engine {

// Delivery of UI events to the handler interfaces on an object.
namespace ui_events {

// True when the object is active and one of its enabled components implements Handler.
template <class Handler>
bool CanHandle(const SceneObject& object) {
    if (!object.activeInHierarchy())
        return false;
    for (const auto& c : object.components())
        if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
            return true;
    return false;
}

// Calls `fn(handler)` on every enabled component of an active object that implements Handler;
// true when at least one did.
template <class Handler, class Fn>
bool Execute(SceneObject* object, Fn&& fn) {
    if (!object || !object->activeInHierarchy())
        return false;
    int delivered = 0;
    object->Notify<Handler>([&](Handler& handler) {
        auto* component = dynamic_cast<Component*>(&handler);
        if (component && component->isActiveAndEnabled()) {
            fn(handler);
            ++delivered;
        }
    });
    return delivered > 0;
}

// The object itself or its nearest ancestor that can handle the event; null when none can.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent())
        if (CanHandle<Handler>(*o))
            return o;
    return nullptr;
}

// Delivers to the nearest object up the tree that handles the event and returns it.
template <class Handler, class Fn>
SceneObject* ExecuteHierarchy(SceneObject* object, Fn&& fn) {
    SceneObject* target = GetEventHandler<Handler>(object);
    if (target)
        Execute<Handler>(target, fn);
    return target;
}

}  // namespace ui_events
}  // namespace engine
