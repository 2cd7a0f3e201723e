#pragma once

// Sounds made in code for the audio tests: configs over silent clips of known length, cues of
// them, and an engine with a listener at the origin.

#include <memory>
#include <string>

#include "framework/audio/SoundConfig.h"
#include "framework/audio/SoundCue.h"
#include "framework/audio/SoundLimit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "support/TestSupport.h"

namespace framework_test {

inline engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Silence(name, static_cast<int>(seconds * 1000), 1, 1000);
}

// A flat (2D) config with the given clips; null clips are absent.
inline std::shared_ptr<framework::SoundConfig> Config(engine::AudioClipPtr in,
                                                      engine::AudioClipPtr loop = nullptr,
                                                      engine::AudioClipPtr out = nullptr) {
    auto config = std::make_shared<framework::SoundConfig>();
    config->SetClips(std::move(in), std::move(loop), std::move(out));
    config->SetSpatialBlend(0);
    return config;
}

inline std::shared_ptr<framework::SoundCue> CueOf(
    framework::SoundCue::Playmode mode,
    std::initializer_list<std::shared_ptr<framework::AbstractSound>> entries) {
    auto cue = std::make_shared<framework::SoundCue>();
    cue->SetPlaymode(mode);
    for (const auto& entry : entries)
        cue->AddEntry(entry);
    return cue;
}

// A headless engine with an audio listener at the origin.
struct SoundEngine {
    SoundEngine() {
        listener = &t.engine().world().CreateObject("listener");
        listener->AddComponent<engine::AudioListener>();
    }
    testing_support::TestEngine t;
    engine::SceneObject* listener = nullptr;
};

}  // namespace framework_test
