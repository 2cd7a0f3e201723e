/*
 * Records starts and counts stops instead of making sound; the AudioSystem moves the voices along
 * by itself, so Update has nothing to do.
 */
#include "platform/audio/HeadlessAudioOutput.h"

#include "platform/Trace.h"

namespace engine {

void HeadlessAudioOutput::VoiceStarted(const Voice& voice) {
    const std::string& clip = voice.clip ? voice.clip->name() : std::string();
    started_.push_back({clip, voice.sourceName, voice.startedAt, voice.volume, voice.oneShot});
    Trace::Event("sound", {{"clip", std::string_view(clip)}, {"gain", double(voice.gain)}});
}

// Parked voices count too, since VoiceParked is not overridden and forwards here.
void HeadlessAudioOutput::VoiceStopped(const Voice&) {
    ++stopped_;
}

void HeadlessAudioOutput::Update(std::span<const Voice>, const ListenerState&) {}

}  // namespace engine
