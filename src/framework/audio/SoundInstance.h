#pragma once

// One pooled sound: a scene object with an audio source that runs through a config's intro,
// loop and outro clips, with fades when it is stopped. The pool (SoundManager) sets it up and
// takes it back; callers reach it through a SoundHandle.
//
// Its id is that of the handle that owns it; -1 while it is free, negated once it completes, so a
// handle never reaches an instance that has been handed to someone else.

#include <cstdint>

#include "framework/audio/SoundConfig.h"
#include "framework/audio/SoundStopMode.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace engine {
class AudioSource;
}

namespace framework {

class AudioManagerInternal;

class SoundInstance : public engine::Component {
    ENGINE_COMPONENT(SoundInstance)
  public:
    enum class State { None = 0, In = 1, Loop = 2, Out = 3, Completed = 4 };

    // Fade rate of a stop, per second; a full-volume sound is silent about 0.2 s after.
    static constexpr float k_FadeOutRate = 5;
    // At or below this stop factor or dampen volume the instance completes.
    static constexpr float k_SilentVolume = 0.01f;

    // Starts the audio now when no delay is pending; otherwise the frame update starts it when
    // the delay has run out.
    void Play();
    void Stop(SoundStopMode mode);

    int id() const { return m_Id; }
    SoundConfig* config() const { return m_Config; }
    State state() const { return m_State; }
    float age() const { return m_Age; }
    // Seconds until the audio starts; 0 or less when none is pending.
    float delay() const { return m_RemainingPlayDelay; }
    void SetDelay(float seconds) { m_RemainingPlayDelay = seconds; }
    float dampenVolume() const { return m_DampenVolume; }
    void SetDampenVolume(float value);
    float scriptingVolume() const { return m_ScriptingVolume; }
    void SetScriptingVolume(float value);
    float stopVolumeMultiplier() const { return m_StopVolumeMultiplier; }
    SoundConfig::StopModeMask stopMode() const { return m_StopMode; }
    bool isLoop() const;
    bool isPlaying() const;
    engine::AudioSource* audioSource() const { return m_AudioSource; }
    // A handle to this instance, made once (the pool and the handles take one per play).
    const engine::Handle<SoundInstance>& self();

    // Completes at once and goes back to the pool (a full limit group making room).
    void EndNow();

  protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    friend class AudioManagerInternal;
    friend struct SoundHandle;
    friend class SoundConfig;
    // The pool's side: the instance is inactive here.
    void Setup(SoundConfig& config, engine::Vec3 position);
    void SetId(int id) { m_Id = id; }
    // Removes it from its config's instance list, releases the admission and forgets the config.
    void ReleaseConfig();

    void StartClip(const engine::AudioClipPtr& clip, float startTime, bool loop);
    float SeekTime(const engine::AudioClipPtr& clip, FloatRange seek) const;
    void Fade(float dt);
    void OutroStep();
    void ApplyVolume();

    int m_Id = -1;
    SoundConfig* m_Config = nullptr;
    float m_Age = 0;
    State m_State = State::None;
    float m_DampenVolume = 1;
    float m_ScriptingVolume = 1;
    float m_StopVolumeMultiplier = 1;
    float m_ClipVolumeMultiplier = 1;
    SoundConfig::StopModeMask m_StopMode = SoundConfig::FinishAll;
    float m_RemainingPlayDelay = -1;
    engine::AudioSource* m_AudioSource = nullptr;
    engine::Handle<AudioManagerInternal> m_Owner;  // the pool it goes back to
    bool m_IsFree = false;                         // on the pool's free list
    engine::Handle<SoundInstance> m_Self;
};

}  // namespace framework
