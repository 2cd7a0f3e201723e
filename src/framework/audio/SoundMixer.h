#pragma once

// The volume groups of the audio mixers in linear units (0 silent .. 1 as authored). Each value
// is an exposed decibel parameter of the mixers: setting it sets that parameter in every mixer
// loaded in the running engine; reading it gives the largest value over the mixers (a mixer
// without the parameter counts as 1), and 0 when no mixer is loaded.
//
// The player's choices are kept in the preferences under the parameters' names:
//   SoundMixer::SetMusicVolume(0.5f);
//   SoundMixer::RememberVolumes();     // into the preferences
//   SoundMixer::LoadMixer("data/sound/main.mixer.json");  // at start: loads and applies them

#include <string_view>

namespace engine {
class AudioMixer;
}

namespace framework {

class SoundMixer {
  public:
    static constexpr std::string_view k_MasterVolume = "Master Volume";
    static constexpr std::string_view k_MusicVolume = "Music Volume";
    static constexpr std::string_view k_SoundVolume = "Sound Volume";
    static constexpr std::string_view k_UiVolume = "UI Volume";
    static constexpr std::string_view k_LoadingVolume = "Loading Volume";

    static float masterVolume() { return GetVolume(k_MasterVolume); }
    static void SetMasterVolume(float value) { SetVolume(k_MasterVolume, value); }
    static float musicVolume() { return GetVolume(k_MusicVolume); }
    static void SetMusicVolume(float value) { SetVolume(k_MusicVolume, value); }
    static float soundVolume() { return GetVolume(k_SoundVolume); }
    static void SetSoundVolume(float value) { SetVolume(k_SoundVolume, value); }
    static float uiVolume() { return GetVolume(k_UiVolume); }
    static void SetUiVolume(float value) { SetVolume(k_UiVolume, value); }
    static float loadingVolume() { return GetVolume(k_LoadingVolume); }
    static void SetLoadingVolume(float value) { SetVolume(k_LoadingVolume, value); }

    // 20 x log10(clamp(value, 0.0001, 1)) decibels into every loaded mixer.
    static void SetVolume(std::string_view parameter, float value);
    static float GetVolume(std::string_view parameter);

    static float ToDecibels(float linear);
    static float ToLinear(float decibels);

    // Writes the player's volumes (master, music, sound, UI) into the preferences.
    static void RememberVolumes();
    // Sets the volumes kept in the preferences; those never chosen stay as authored.
    static void ApplySavedVolumes();
    // Loads a mixer file below the data folder into the running engine and applies the saved
    // volumes; null (with an error line) when it cannot be used.
    static engine::AudioMixer* LoadMixer(std::string_view path);
};

}  // namespace framework
