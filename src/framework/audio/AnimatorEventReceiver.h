#pragma once

// Turns animation events into sounds and effects: an event whose object reference names a sound
// cue plays it once where the receiver stands; one that names an effect template (a template
// with an EffectRoot) plays that effect once at the receiver's position and rotation. Events
// without an object reference, and those naming anything else (a sound clip, say), are left to
// the other receivers.
//
//   {"time": 0.4, "function": "OnFootstep", "object": "data/sound/step_wood.json"}

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/animation/AnimationEvent.h"

namespace framework {

class AnimatorEventReceiver : public engine::Component, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(AnimatorEventReceiver)
  public:
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace framework
