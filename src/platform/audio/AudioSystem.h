#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Handle.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;
class HeadlessAudioOutput;

// The engine's sound: the voices the sources started, the listener, the mixers and the output
// device. Each frame (before rendering) it advances every voice by the unscaled frame time times
// its pitch, ends clips that do not loop at their length, wraps those that do, brings gains and
// positions up to date and hands everything to the output. Headless until a device output is set.
class AudioSystem final : public EngineService {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The output; voices playing now are announced to the new one.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput& output() { return *output_; }
    // The recording output when no device output was set; null otherwise.
    HeadlessAudioOutput* headlessOutput();

    std::span<const Voice> voices() const { return voices_; }
    Voice* FindVoice(VoiceId id);
    const Voice* FindVoice(VoiceId id) const;

    // Used by AudioSource. 0 (nothing started) without a clip.
    VoiceId StartVoice(AudioSource& source, AudioClipPtr clip, bool oneShot, float volumeScale,
                       double startTime);
    void StopVoice(VoiceId id);
    void StopVoicesOf(const AudioSource& source);
    // Used by AudioSource::keepVoice. A parked voice is silent and out of voices(), kept for the
    // next RestartVoice of its source; false when `id` is not sounding.
    bool ParkVoice(VoiceId id);
    // The source's parked or sounding main voice `id` sounds again with `clip` from
    // `startTime`; a new voice when the source has no such voice. 0 without a clip.
    VoiceId RestartVoice(AudioSource& source, VoiceId id, AudioClipPtr clip, double startTime);
    // A parked voice stops for good.
    void DropParked(VoiceId id);
    std::span<const Voice> parkedVoices() const { return parked_; }

    // The listener in use is the first enabled one; more than one is reported.
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    const ListenerState& listener() const { return listener_; }
    bool listenerPaused() const { return listener_.paused; }
    // While paused, voices of sources that do not ignore the pause stand still.
    void SetListenerPaused(bool paused) { listener_.paused = paused; }
    float masterVolume() const { return listener_.volume; }
    void SetMasterVolume(float volume);

    // Every mixer loaded in this engine. A mixer of the same name is replaced.
    AudioMixer& AddMixer(AudioMixer mixer);
    // A mixer file below the data folder; null (and an error line) when it cannot be used.
    AudioMixer* LoadMixer(std::string_view path);
    AudioMixer* FindMixer(std::string_view name);
    std::span<const std::unique_ptr<AudioMixer>> mixers() const { return mixers_; }
    // Gain of "Mixer/Group" or of a group name found in any mixer; 1 for "" and for unknown
    // groups (reported once).
    float GroupGain(std::string_view group);

    // What each frame does with its unscaled frame time.
    void Advance(float seconds);
    void OnBeforeRender(Engine& engine) override;

  private:
    void Announce(const Voice& voice);
    void Refresh(Voice& voice);
    void RefreshListener();

    Engine* engine_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice> voices_;
    std::vector<Voice> parked_;
    VoiceId nextVoice_ = 1;
    std::vector<Handle<AudioListener>> listeners_;
    ListenerState listener_;
    std::vector<std::unique_ptr<AudioMixer>> mixers_;
    std::set<std::string, std::less<>> unknownGroups_;
};

}  // namespace engine
