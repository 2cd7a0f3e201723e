#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace engine {

// No device: every start is recorded (and written to the trace as a "sound" line with the clip
// and the gain it starts at) so that tests and headless runs can see what would have been heard.
class HeadlessAudioOutput final : public AudioOutput {
  public:
    struct Started {
        std::string clip;
        std::string source;  // the source's object name
        double time = 0;     // unscaled seconds since the engine started
        float volume = 1;
        bool oneShot = false;
    };

    void VoiceStarted(const Voice& voice) override;
    void VoiceStopped(const Voice& voice) override;
    void Update(std::span<const Voice> voices, const ListenerState& listener) override;

    const std::vector<Started>& started() const { return started_; }
    int stopped() const { return stopped_; }
    void Clear() {
        started_.clear();
        stopped_ = 0;
    }

  private:
    std::vector<Started> started_;
    int stopped_ = 0;
};

}  // namespace engine
