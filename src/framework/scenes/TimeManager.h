#pragma once

// Game time: pause, scale and a per-frame scale multiplier.
//
//   TimeManager::SetPause(true);                         // the engine's time scale becomes 0
//   TimeManager::SetPerFrameTimeScaleMultiplier(0.2f);   // slow motion for this frame only
//
// The scale given to the engine is 0 while paused, else timeScale x perFrameTimeScaleMultiplier.
// Two hidden persistent objects drive the per-frame part: "Zzz_TimeManagerPre" brings the
// multiplier back to 1 at the start of every frame (before fixed steps and updates) and
// "Zzz_TimeManagerPost" applies the scale after all of the frame's updates (an end-of-frame hook,
// so after every LateUpdate). The engine uses the scale for the next frame's delta time.
//
// The values belong to the running engine: each engine starts unpaused at scale 1. Without a
// running engine the setters do nothing and the getters give those defaults.

#include <string_view>

#include "platform/Component.h"

namespace framework {

class TimeManager {
  public:
    static constexpr std::string_view k_PreObjectName = "Zzz_TimeManagerPre";
    static constexpr std::string_view k_PostObjectName = "Zzz_TimeManagerPost";

    // 0 while paused, else the time scale.
    static float timeScale();
    // Applies at once.
    static void SetTimeScale(float value);
    static bool pause();
    // Applies at once.
    static void SetPause(bool value);
    static float perFrameTimeScaleMultiplier();
    // Lasts until the end of the current frame. Creates the hidden objects when missing, keeping
    // the pause, the scale and this multiplier as they are.
    static void SetPerFrameTimeScaleMultiplier(float value);

    // The Pre object's step: the multiplier back to 1.
    static void ResetPerFrameMultiplier();
    // Unpause, scale 1, multiplier 1, apply.
    static void Reset();
    // Gives the engine its time scale now.
    static void Apply();
    // The scale Apply gives the engine.
    static float appliedTimeScale();

    // Resets and creates the two persistent objects in the running engine's world (once; again
    // after they were destroyed). Called at application start by ApplicationEntry.
    static void Initialize();
    static bool initialized();
};

// On "Zzz_TimeManagerPre": resets the per-frame multiplier to 1 at the start of every frame
// while it is enabled (through an engine service's frame-start step).
class TimeManagerPre : public engine::Component {
    ENGINE_COMPONENT(TimeManagerPre)
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_Counted = false;
};

// On "Zzz_TimeManagerPost": applies the scale after all frame updates.
class TimeManagerPost : public engine::Component {
    ENGINE_COMPONENT(TimeManagerPost)
  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Unhook();
    int m_Hook = 0;
};

}  // namespace framework
