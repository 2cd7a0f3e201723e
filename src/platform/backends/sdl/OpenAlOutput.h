#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace engine {

// Plays the engine's voices through OpenAL: one buffer per clip, one source per voice (kept while
// the voice is parked, so that a pooled sound played again needs no new source). The
// engine works out gains (mixer groups, listener volume, distance) itself, so OpenAL's own
// distance model is off; placed voices keep their direction through their position.
class OpenAlOutput final : public AudioOutput {
  public:
    // Null (with `error` set) when no sound device can be opened.
    static std::unique_ptr<OpenAlOutput> Open(std::string& error);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void VoiceStarted(const Voice& voice) override;
    void VoiceStopped(const Voice& voice) override;
    // A parked voice keeps its OpenAL source, stopped; a restart rewinds it.
    void VoiceParked(const Voice& voice) override;
    void VoiceRestarted(const Voice& voice) override;
    void Update(std::span<const Voice> voices, const ListenerState& listener) override;
    std::size_t playingSources() const { return sources_.size(); }

  private:
    OpenAlOutput() = default;
    // One OpenAL source with what was last handed to it, so that a value that did not change is
    // not sent again (every voice is brought up to date each frame).
    struct Source {
        unsigned id = 0;
        unsigned buffer = 0;
        float gain = -1;
        float pitch = -1;
        int looping = -1;
        int relative = -1;
        Vec3 position{std::numeric_limits<float>::quiet_NaN()};  // unlike any position
    };
    unsigned BufferFor(const AudioClipPtr& clip);
    void Apply(Source& source, const Voice& voice, const ListenerState& listener);

    struct Device;
    std::unique_ptr<Device> device_;
    std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, unsigned>> buffers_;
    std::map<VoiceId, Source> sources_;
    bool paused_ = false;
};

}  // namespace engine
