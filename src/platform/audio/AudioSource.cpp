/*
 * Turns calls on a sound source into voices of the AudioSystem. The voices live in the system,
 * which may end one in any frame, so the source holds ids and looks the voice up at each use.
 * main_ names the sounding main voice and kept_ a parked one, with 0 for none; one-shots are not
 * remembered here, the system finds them by their source. startTime_ holds the position for the
 * next Play while no main voice exists.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSystem.h"

namespace engine {

AudioSystem* AudioSource::System() const {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Service<AudioSystem>() : nullptr;
}

void AudioSource::Keep(AudioSystem& system, VoiceId id) {
    // A source keeps at most one parked voice, so an earlier one is dropped first. ParkVoice fails
    // when the id no longer sounds, and kept_ then becomes 0.
    if (kept_ != 0 && kept_ != id)
        system.DropParked(kept_);
    kept_ = system.ParkVoice(id) ? id : 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_)
        return;
    if (AudioSystem* system = System(); system && main_) {
        if (keepVoice)
            Keep(*system, main_);
        else
            system->StopVoice(main_);
    }
    main_ = 0;
    startTime_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    AudioSystem* system = System();
    if (!system)
        return;
    if (keepVoice && clip_ && isActiveAndEnabled()) {
        // The sounding voice is the one rewound, so the parked one must go now: kept_ is cleared
        // below and nothing would name it any more.
        if (main_ != 0 && kept_ != 0)
            system->DropParked(kept_);
        main_ = system->RestartVoice(*this, main_ != 0 ? main_ : kept_, clip_, startTime_);
        kept_ = 0;
        startTime_ = 0;
        return;
    }
    // Stopping comes before the checks, so a Play that is refused still silences the main clip.
    if (main_)
        system->StopVoice(main_);
    main_ = 0;
    if (!clip_) {
        Log::Warning("AudioSource on '" + object().name() + "' has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + object().name() + "' cannot play while disabled");
        return;
    }
    main_ = system->StartVoice(*this, clip_, false, 1, startTime_);
    startTime_ = 0;
}

void AudioSource::Stop() {
    if (AudioSystem* system = System()) {
        // Parking takes the main voice out of the sounding ones, so StopVoicesOf ends just the
        // one-shots. In the other order nothing would be left to park.
        if (keepVoice && main_)
            Keep(*system, main_);
        system->StopVoicesOf(*this);
    }
    main_ = 0;
    startTime_ = 0;
}

void AudioSource::Pause() {
    if (AudioSystem* system = System())
        if (Voice* v = system->FindVoice(main_))
            v->paused = true;
}

void AudioSource::UnPause() {
    if (AudioSystem* system = System())
        if (Voice* v = system->FindVoice(main_))
            v->paused = false;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on '" + object().name() + "': no clip for a one-shot");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + object().name() + "' cannot play while disabled");
        return;
    }
    if (AudioSystem* system = System())
        system->StartVoice(*this, std::move(clip), true, volumeScale, 0);
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = System();
    const Voice* v = system ? system->FindVoice(main_) : nullptr;
    return v && !v->paused;
}

float AudioSource::time() const {
    AudioSystem* system = System();
    if (const Voice* v = system ? system->FindVoice(main_) : nullptr)
        return static_cast<float>(v->time);
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    float length = clip_ ? clip_->length() : 0;
    // For a clip of 3 seconds, 5 becomes 3 and -1 becomes 0; without a clip the length is 0 and so
    // is the result.
    seconds = seconds < 0 ? 0 : (seconds > length ? length : seconds);
    AudioSystem* system = System();
    if (Voice* v = system ? system->FindVoice(main_) : nullptr)
        v->time = seconds;
    else
        startTime_ = seconds;
}

void AudioSource::Awake() {
    // A clip set by code before waking wins over the authored file.
    if (clipFile.empty() || clip_)
        return;
    if (Engine* engine = Engine::TryCurrent())
        clip_ = engine->Service<AudioClipCache>().Load(clipFile.path);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Disabling may have left a voice parked for the next Play; no Play follows now.
    if (AudioSystem* system = System(); system && kept_)
        system->DropParked(kept_);
    kept_ = 0;
}

}  // namespace engine
