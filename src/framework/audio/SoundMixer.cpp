/*
 * Translates between linear volumes and the decibel parameters of the loaded mixers, and carries
 * the player's choices to and from the preferences. SetVolume and GetVolume do the mixer work;
 * RememberVolumes and ApplySavedVolumes run them over one fixed list of parameters. LoadMixer
 * reapplies the saved values after each successful load, so a mixer loaded late still receives
 * them.
 */
#include "framework/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/EngineAccess.h"
#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"

namespace framework {

namespace {

engine::AudioSystem* Audio() {
    engine::Engine* e = CurrentEngine();
    return e ? &e->Service<engine::AudioSystem>() : nullptr;
}

// The loading volume is absent, so it is neither saved nor restored.
constexpr std::string_view kPlayerVolumes[] = {SoundMixer::k_MasterVolume,
                                               SoundMixer::k_MusicVolume, SoundMixer::k_SoundVolume,
                                               SoundMixer::k_UiVolume};

}  // namespace

float SoundMixer::ToDecibels(float linear) {
    // std::clamp lets NaN through, so non-finite input is made 0 first; even +infinity therefore
    // ends up at the quiet end.
    if (!std::isfinite(linear))
        linear = 0;
    // The floor keeps log10 away from zero: 0 becomes 0.0001 and gives -80 dB, 0.5 gives about -6
    // dB, 1 gives 0 dB.
    return 20.0f * std::log10(std::clamp(linear, 0.0001f, 1.0f));
}

float SoundMixer::ToLinear(float decibels) {
    // Inverse of ToDecibels within its range: -80 dB reads back as 0.0001, not 0, and anything
    // above 0 dB reads as 1.
    return std::clamp(std::pow(10.0f, decibels / 20.0f), 0.0f, 1.0f);
}

void SoundMixer::SetVolume(std::string_view parameter, float value) {
    engine::AudioSystem* audio = Audio();
    if (audio == nullptr)
        return;
    const float decibels = ToDecibels(value);
    for (const auto& mixer : audio->mixers())
        mixer->SetFloat(parameter, decibels);
}

float SoundMixer::GetVolume(std::string_view parameter) {
    engine::AudioSystem* audio = Audio();
    if (audio == nullptr || audio->mixers().empty())
        return 0;
    float loudest = 0;
    for (const auto& mixer : audio->mixers()) {
        float decibels = 0;
        loudest =
            std::max(loudest, mixer->GetFloat(parameter, decibels) ? ToLinear(decibels) : 1.0f);
    }
    return loudest;
}

void SoundMixer::RememberVolumes() {
    if (CurrentEngine() == nullptr)
        return;
    engine::Preferences& preferences = CurrentPreferences();
    // Needs a loaded mixer, since GetVolume answers 0 without one and that 0 would be stored.
    for (std::string_view parameter : kPlayerVolumes)
        preferences.SetFloat(parameter, GetVolume(parameter));
}

void SoundMixer::ApplySavedVolumes() {
    if (CurrentEngine() == nullptr)
        return;
    const engine::Preferences& preferences = CurrentPreferences();
    for (std::string_view parameter : kPlayerVolumes)
        if (preferences.HasKey(parameter))
            SetVolume(parameter, preferences.GetFloat(parameter, 1));
}

engine::AudioMixer* SoundMixer::LoadMixer(std::string_view path) {
    engine::AudioSystem* audio = Audio();
    engine::AudioMixer* mixer = audio ? audio->LoadMixer(path) : nullptr;
    if (mixer != nullptr)
        ApplySavedVolumes();
    return mixer;
}

}  // namespace framework
