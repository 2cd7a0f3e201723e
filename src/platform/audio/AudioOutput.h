#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class AudioSource;

using VoiceId = std::uint64_t;

// One clip sounding from a source: everything a device needs to play it, brought up to date once
// a frame by the AudioSystem.
struct Voice {
    VoiceId id = 0;
    AudioClipPtr clip;
    Handle<AudioSource> source;  // null once the source is gone
    std::string sourceName;      // the source's object, for records
    bool oneShot = false;
    bool loop = false;
    bool paused = false;
    // Standing still this frame: paused itself, held by the listener's pause (unless its source
    // ignores that), or the whole application is paused.
    bool held = false;
    double time = 0;        // seconds into the clip
    float volumeScale = 1;  // a one-shot's own scale; 1 for the main clip
    float volume = 1;       // the source's volume times volumeScale
    float gain = 1;         // what is heard: volume x mixer group x listener volume x distance
    float pitch = 1;
    float panStereo = 0;     // -1 left .. 1 right
    float spatialBlend = 0;  // 0 = flat, 1 = fully placed in the world
    float dopplerLevel = 1;
    float spread = 0;
    float reverbZoneMix = 1;
    int priority = 128;
    Vec3 position{0, 0, 0};
    double startedAt = 0;  // unscaled seconds since the engine started
};

struct ListenerState {
    bool present = false;  // an enabled AudioListener exists
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    bool paused = false;
    bool applicationPaused = false;  // every voice stands still
    float volume = 1;
};

// The sound device as the AudioSystem sees it: told when voices start, stop, fall silent to be
// played again and sound again, and handed the current voices and listener once a frame.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void VoiceStarted(const Voice& voice) = 0;
    virtual void VoiceStopped(const Voice& voice) = 0;
    // A kept voice (AudioSource::keepVoice) falls silent; what the device holds for it (its
    // source, its clip's buffer) may stay until it sounds again or stops for good.
    virtual void VoiceParked(const Voice& voice) { VoiceStopped(voice); }
    // A parked voice sounds again from voice.time, possibly with another clip.
    virtual void VoiceRestarted(const Voice& voice) { VoiceStarted(voice); }
    virtual void Update(std::span<const Voice> voices, const ListenerState& listener) = 0;
};

}  // namespace engine
