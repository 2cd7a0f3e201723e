#pragma once

#include <string_view>

#include "platform/animation/AnimationClip.h"

namespace engine {

class SceneObject;

// An event of a clip as it is delivered: the authored data, the clip it belongs to and the object
// whose player reached it.
struct AnimationEvent {
    const AnimationEventData* data = nullptr;
    const AnimationClip* clip = nullptr;
    SceneObject* object = nullptr;

    std::string_view functionName() const { return data->functionName; }
    std::string_view stringParameter() const { return data->stringParameter; }
    float floatParameter() const { return data->floatParameter; }
    int intParameter() const { return data->intParameter; }
    std::string_view objectReferenceParameter() const { return data->objectReferenceParameter; }
    float time() const { return data->time; }
};

// Implemented by components that react to animation events on their object. Every receiver on the
// animated object hears every event and picks the function names it handles; it returns true when
// it handled the event.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
