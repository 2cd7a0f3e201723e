#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"

namespace engine {

class AudioSystem;

// How a placed sound fades with distance from the listener.
enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance
    Linear,       // 1 at minDistance down to 0 at maxDistance
};

template <>
struct EnumNames<AudioRolloffMode> {
    static constexpr std::string_view names[] = {"Logarithmic", "Linear"};
};

// Plays sounds from its object: one main clip (play, pause, stop, loop, seek) and any number of
// one-shots on top. Settings are read every frame, so changes apply to what is playing.
class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)

  public:
    AssetPath clipFile;                 // authored as "clip"; loaded when the component wakes
    std::string outputAudioMixerGroup;  // "Mixer/Group", or a group name found in any mixer
    bool playOnAwake = true;            // play the clip whenever the component is enabled
    bool loop = false;
    bool mute = false;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback rate; negative values count as 0
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    int priority = 128;  // 0 most important .. 256 least
    float panStereo = 0;
    float dopplerLevel = 1;
    float spread = 0;
    float reverbZoneMix = 1;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    // Set by a pool that plays this source again and again (not authored): a stopped or ended
    // main clip keeps its voice, and with it what the sound device holds for it, and the next
    // Play rewinds that voice instead of starting a new one.
    bool keepVoice = false;

    template <class V>
    void Fields(V& v) {
        v("clip", clipFile);
        v("outputAudioMixerGroup", outputAudioMixerGroup);
        v("playOnAwake", playOnAwake);
        v("loop", loop);
        v("mute", mute);
        v("volume", volume);
        v("pitch", pitch);
        v("spatialBlend", spatialBlend);
        v("minDistance", minDistance);
        v("maxDistance", maxDistance);
        v("rolloffMode", rolloffMode);
        v("priority", priority);
        v("panStereo", panStereo);
        v("dopplerLevel", dopplerLevel);
        v("spread", spread);
        v("reverbZoneMix", reverbZoneMix);
        v("bypassEffects", bypassEffects);
        v("bypassListenerEffects", bypassListenerEffects);
        v("bypassReverbZones", bypassReverbZones);
        v("ignoreListenerPause", ignoreListenerPause);
        v("ignoreListenerVolume", ignoreListenerVolume);
    }

    const AudioClipPtr& clip() const { return clip_; }
    // A different clip stops the main clip.
    void SetClip(AudioClipPtr clip);

    // Starts the clip from the start (or from the time set while stopped).
    void Play();
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once on top of whatever plays, at volume x `volumeScale`.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    // The main clip is playing (not paused, not ended). One-shots do not count.
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;
    void SetTime(float seconds);

    VoiceId mainVoice() const { return main_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    AudioSystem* System() const;
    // Parks main voice `id` as the kept one (keepVoice).
    void Keep(AudioSystem& system, VoiceId id);

    AudioClipPtr clip_;
    VoiceId main_ = 0;
    VoiceId kept_ = 0;  // the parked main voice (keepVoice)
    float startTime_ = 0;
};

}  // namespace engine
