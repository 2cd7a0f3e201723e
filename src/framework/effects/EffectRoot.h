#pragma once

// The root of a visual effect template: a start delay, playing for a duration (or looping),
// stopping for a stop duration, done. It calls its modules' play, stop, update and late-update
// hooks in an order fixed when the effect object is created, and gives the object back to the
// effect manager when it is done.
//
//   {"name": "sparkle", "components": [{"type": "EffectRoot", "m_Duration": 1.5}],
//    "children": [{"name": "particles", "components": [{"type": "ParticleSystem"},
//                                                       {"type": "EffectModuleParticle"}]}]}

#include <cstdint>
#include <vector>

#include "framework/effects/EffectModule.h"
#include "framework/effects/EffectState.h"
#include "framework/scenes/ValueTypes.h"
#include "platform/Component.h"

namespace framework {

class EffectRoot : public engine::Component {
    ENGINE_COMPONENT(EffectRoot)
  public:
    struct ModuleEntry {
        EffectModule* module = nullptr;
        std::int64_t sortingKey = 0;
    };

    // From None only: starts now, or after the drawn play delay.
    void PlayEffect();
    // Playing: the stop phase begins. Waiting for its start: done at once.
    void StopEffect();
    // Back to None (whenever the object is deactivated); every module resets.
    void ResetEffect();

    bool isPlaying() const {
        return m_State == EffectState::PlayDelay || m_State == EffectState::Playing;
    }
    bool isLoop() const { return m_Loop; }
    EffectState state() const { return m_State; }
    float remainingDuration() const { return m_RemainingDuration; }
    int id() const { return m_Id; }
    const std::vector<EffectModule*>& modules() const { return m_Modules; }
    const std::vector<EffectModule*>& playCalls() const { return m_PlayCalls; }
    const std::vector<EffectModule*>& stopCalls() const { return m_StopCalls; }
    const std::vector<EffectModule*>& updateCalls() const { return m_UpdateCalls; }
    const std::vector<EffectModule*>& lateStepCalls() const { return m_LateStepCalls; }

    void SetDuration(float duration, float stopDuration, bool loop) {
        m_Duration = duration;
        m_StopDuration = stopDuration;
        m_Loop = loop;
    }
    void SetPlayDelay(FloatRange delay) { m_PlayDelay = delay; }

    template <class V>
    void Fields(V& v) {
        v("m_Duration", m_Duration);
        v("m_StopDuration", m_StopDuration);
        v("m_Loop", m_Loop);
        v("m_PlayDelay", m_PlayDelay);
    }

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    friend struct EffectHandle;
    void SetId(int id) { m_Id = id; }
    // Collects the modules and fixes the order of their hooks.
    void Initialize();
    void StartPlaying();
    void StartStopping();
    static void Call(const std::vector<EffectModule*>& calls, void (EffectModule::*hook)());

    float m_Duration = 1;
    float m_StopDuration = 1;
    bool m_Loop = false;
    FloatRange m_PlayDelay{0, 0};
    int m_Id = -1;
    std::vector<EffectModule*> m_Modules;
    std::vector<EffectModule*> m_PlayCalls;
    std::vector<EffectModule*> m_StopCalls;
    std::vector<EffectModule*> m_UpdateCalls;
    std::vector<EffectModule*> m_LateStepCalls;
    float m_RemainingDuration = 0;
    EffectState m_State = EffectState::None;
    bool m_Initialized = false;
};

}  // namespace framework
