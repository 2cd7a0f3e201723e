/*
 * Runs one pooled sound as a state machine over its config's clips. Setup resets the instance and
 * loads the first clip it finds without starting it; Play starts the audio, and Update counts down
 * the delay, moves through In, Loop and Out, and deactivates the object once Completed.
 * Deactivation leads to OnDisable, which releases the config and returns the instance to its pool.
 * Stop works mainly through the finish mask: a phase whose bit is missing fades out, while the
 * others run to the end of their clip. The source's volume is the product of the stop, clip,
 * dampen and scripting factors.
 */
#include "framework/audio/SoundInstance.h"

#include <algorithm>

#include "framework/EngineAccess.h"
#include "framework/audio/AudioManagerInternal.h"
#include "framework/audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace framework {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

engine::AudioRolloffMode RolloffOf(SoundRolloff rolloff) {
    return rolloff == SoundRolloff::Logarithmic ? engine::AudioRolloffMode::Logarithmic
                                                : engine::AudioRolloffMode::Linear;
}

}  // namespace

void SoundInstance::Awake() {
    if (m_AudioSource == nullptr)
        m_AudioSource = GetComponent<engine::AudioSource>();
    if (m_AudioSource == nullptr)
        m_AudioSource = &object().AddComponent<engine::AudioSource>();
    m_AudioSource->playOnAwake = false;
    m_AudioSource->keepVoice = true;  // played again and again: a rewind, not a new voice
}

const engine::Handle<SoundInstance>& SoundInstance::self() {
    if (!m_Self)
        m_Self = handle<SoundInstance>();
    return m_Self;
}

void SoundInstance::SetDampenVolume(float value) {
    m_DampenVolume = Clamp01(value);
}

void SoundInstance::SetScriptingVolume(float value) {
    m_ScriptingVolume = Clamp01(value);
}

bool SoundInstance::isLoop() const {
    return m_Config != nullptr && m_Config->loopClip() != nullptr;
}

// True from Setup on when a clip was found, so a sound that waits for its delay or has not been
// started yet counts as playing.
bool SoundInstance::isPlaying() const {
    return m_Config != nullptr && m_State != State::None && m_State != State::Completed;
}

// Keeps the start point within the first 90% of the clip, so that some of it is left to hear: for
// a 10 s clip a draw of 0.5 gives 5 s, and a draw of 1 gives 9 s instead of 10.
float SoundInstance::SeekTime(const engine::AudioClipPtr& clip, FloatRange seek) const {
    const float length = clip->length();
    return std::clamp(length * Clamp01(seek.Random()), 0.0f, 0.9f * length);
}

void SoundInstance::Setup(SoundConfig& config, engine::Vec3 position) {
    m_Config = &config;
    config.AddInstance(*this);
    m_Age = 0;
    // No handle owns it yet; SoundHandle::AddInstance sets the id.
    m_Id = -1;
    m_DampenVolume = m_ScriptingVolume = m_StopVolumeMultiplier = m_ClipVolumeMultiplier = 1;
    m_StopMode = SoundConfig::FinishAll;
    m_RemainingPlayDelay = config.delay().Random();
    m_State = State::None;
    transform().SetPosition(position);

    engine::AudioSource& source = *m_AudioSource;
    source.outputAudioMixerGroup = config.audioMixerOutput();
    source.bypassEffects = config.bypassEffects();
    source.bypassListenerEffects = config.bypassListenerEffects();
    source.bypassReverbZones = config.bypassReverbZones();
    source.dopplerLevel = config.dopplerLevel();
    source.ignoreListenerPause = config.ignoreListenerPause();
    source.maxDistance = config.maxDistance();
    source.minDistance = config.minDistance();
    source.panStereo = config.stereoPan();
    // Drawn once per setup, not per clip, so intro, loop and outro share it.
    source.pitch = config.pitch().Random();
    source.priority = config.priority();
    source.reverbZoneMix = config.reverbZoneMix();
    source.rolloffMode = RolloffOf(config.volumeRolloff());
    source.spread = config.spread();
    source.spatialBlend = config.spatialBlend();

    // Loads only the first clip present, in the order intro, loop, outro. With none the state
    // stays None, which Update later turns into Completed.
    if (const engine::AudioClipPtr& in = config.inClip()) {
        StartClip(in, SeekTime(in, config.inSeek()), false);
        m_ClipVolumeMultiplier = config.inVolume();
        m_State = State::In;
    } else if (const engine::AudioClipPtr& loop = config.loopClip()) {
        StartClip(loop, SeekTime(loop, config.loopSeek()), true);
        m_ClipVolumeMultiplier = config.loopVolume();
        m_State = State::Loop;
    } else if (const engine::AudioClipPtr& out = config.outClip()) {
        StartClip(out, 0, false);
        m_ClipVolumeMultiplier = config.outVolume();
        m_State = State::Out;
    }
    source.volume = m_ClipVolumeMultiplier;
}

void SoundInstance::StartClip(const engine::AudioClipPtr& clip, float startTime, bool loop) {
    m_AudioSource->SetClip(clip);
    m_AudioSource->SetTime(startTime);
    m_AudioSource->loop = loop;
}

void SoundInstance::ApplyVolume() {
    m_AudioSource->volume =
        m_StopVolumeMultiplier * m_ClipVolumeMultiplier * m_DampenVolume * m_ScriptingVolume;
}

void SoundInstance::Play() {
    if (m_RemainingPlayDelay > 0 || m_Config == nullptr || m_AudioSource->clip() == nullptr)
        return;
    // When this setup found no clip, the source may still hold one from an earlier play.
    if (m_State == State::None || m_State == State::Completed)
        return;
    ApplyVolume();
    m_AudioSource->Play();
}

void SoundInstance::Stop(SoundStopMode mode) {
    if (m_Config == nullptr)
        return;
    // Hard clears every finish bit, so whichever phase is running fades.
    m_StopMode = mode == SoundStopMode::Hard ? 0 : m_Config->stopMode();
    // With FinishLoop set, a loop plays out its current pass once the flag is off, and Update then
    // goes on to the outro. A sound stopped in its intro skips loop and outro, and finishes the
    // intro only if FinishIn is set.
    if (m_State == State::Loop)
        m_AudioSource->loop = false;
    else if (m_State == State::In)
        m_StopMode &= ~(SoundConfig::FinishLoop | SoundConfig::FinishOut);
    // A sound still waiting for its delay completes without being started.
    if (m_RemainingPlayDelay > 0) {
        m_RemainingPlayDelay = -1;
        m_State = State::Completed;
    }
}

void SoundInstance::EndNow() {
    m_State = State::Completed;
    // Only a positive id is negated; flipping a negative one would make the old handle match
    // again.
    if (m_Id > 0)
        m_Id = -m_Id;
    // Read before SetActive, because afterwards it is false in either case.
    const bool running = object().activeInHierarchy();
    object().SetActive(false);  // when it was running, OnDisable gives it back
    if (!running) {
        // Acquired and never played, or below an inactive parent: no deactivation will come.
        ReleaseConfig();
        if (AudioManagerInternal* owner = m_Owner.get())
            owner->Return(*this);
    }
}

// At 5 per second a 0.02 s frame takes off 0.1, so full volume is gone after ten such frames.
void SoundInstance::Fade(float dt) {
    m_StopVolumeMultiplier = Clamp01(m_StopVolumeMultiplier - k_FadeOutRate * dt);
}

void SoundInstance::OutroStep() {
    const engine::AudioClipPtr& out = m_Config->outClip();
    if ((m_StopMode & SoundConfig::FinishOut) && out) {
        ApplyVolume();
        StartClip(out, 0, false);
        m_AudioSource->Play();
        m_State = State::Out;
    } else {
        m_State = State::Completed;
    }
}

void SoundInstance::Update() {
    if (m_Config == nullptr) {
        object().SetActive(false);
        return;
    }
    engine::Engine& e = engine::Engine::Current();
    const bool ignorePause = m_Config->ignoreListenerPause();
    // Age, delay, fades and phase changes all stand still while the listener is paused.
    if (!ignorePause && e.Service<engine::AudioSystem>().listenerPaused())
        return;
    const float dt = ignorePause ? e.time().unscaledDeltaTime() : e.time().deltaTime();
    m_Age += dt;
    if (m_RemainingPlayDelay > 0) {
        m_RemainingPlayDelay -= dt;
        if (m_RemainingPlayDelay > 0)
            return;
        m_RemainingPlayDelay = -1;
        Play();
    }
    switch (m_State) {
        case State::None:
            // Nothing to play (no clip resolved): done, rather than holding its place and its
            // admission until something deactivates it.
            m_State = State::Completed;
            return;
        case State::In:
            if (!(m_StopMode & SoundConfig::FinishIn)) {
                Fade(dt);
            } else if (!m_AudioSource->isPlaying()) {
                const engine::AudioClipPtr& loop = m_Config->loopClip();
                if ((m_StopMode & SoundConfig::FinishLoop) && loop) {
                    ApplyVolume();
                    StartClip(loop, SeekTime(loop, m_Config->loopSeek()), true);
                    m_AudioSource->Play();
                    m_State = State::Loop;
                } else {
                    OutroStep();
                }
            }
            break;
        // A looping source does not end by itself, so with FinishLoop set the outro comes only
        // after Stop has cleared the loop flag.
        case State::Loop:
            if (!(m_StopMode & SoundConfig::FinishLoop))
                Fade(dt);
            else if (!m_AudioSource->isPlaying())
                OutroStep();
            break;
        case State::Out:
            if (!(m_StopMode & SoundConfig::FinishOut))
                Fade(dt);
            else if (!m_AudioSource->isPlaying())
                m_State = State::Completed;
            break;
        case State::Completed:
            if (m_Id > 0)
                m_Id = -m_Id;
            object().SetActive(false);
            // OnDisable may already have run; going on would change the volume and state of an
            // instance that is back in the pool.
            return;
    }
    ApplyVolume();
    // A scripting volume of 0 does not end the sound, so it can be turned up again; a finished
    // fade or a dampen volume this low does.
    if (m_StopVolumeMultiplier <= k_SilentVolume || m_DampenVolume <= k_SilentVolume)
        m_State = State::Completed;
}

// Forgetting the config makes a second call harmless, so the admission is given back once per
// setup.
void SoundInstance::ReleaseConfig() {
    if (m_Config != nullptr) {
        m_Config->RemoveInstance(*this);
        m_Config->Release();
        m_Config = nullptr;
    }
    m_Id = -1;
    m_State = State::None;
}

void SoundInstance::OnDisable() {
    // Deactivated for any reason (completed, its parent switched off, destroyed): the admission
    // goes back at once, and the instance to the pool when there is one to take it.
    ReleaseConfig();
    if (AudioManagerInternal* owner = m_Owner.get()) {
        owner->Return(*this);
        return;
    }
    // Its pool went (a scene change) while it played below another object: the pool of the new
    // scene takes it, and with none it goes rather than lie about inactive for good.
    if (AudioManagerInternal* pool = SoundManager::instance(false)) {
        // With the new pool as owner, later plays return to it directly.
        m_Owner = pool->handle<AudioManagerInternal>();
        pool->Return(*this);
    } else if (!object().destroyed()) {
        world().Destroy(object());
    }
}

}  // namespace framework
