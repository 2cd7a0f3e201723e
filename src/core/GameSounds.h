#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/EngineService.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"

namespace engine {
class AudioSource;
class Engine;
class SceneObject;
}  // namespace engine

namespace framework {
class SoundConfig;
}

namespace game {

// The game's own sounds (any clip, the button click, the minigame switch): one-shots from the
// framework's sound pool on the mixer's UI group. The mixer with the player's volume groups
// (master, music, sounds, UI) is loaded once, when the game-logic object wakes.
class GameSounds final : public engine::EngineService {
  public:
    // The game's mixer, below the data folder.
    static constexpr std::string_view kMixerFile = "data/sound/main.mixer.json";
    static constexpr std::string_view kUiGroup = "UI";

    explicit GameSounds(engine::Engine& engine);
    ~GameSounds() override;

    void SetSourceObject(engine::SceneObject& object);
    // Loads the mixer once and applies the volumes the player chose; false (with an error line)
    // when the mixer cannot be read. Sounds play on without it, outside any group.
    bool LoadMixer();

    engine::AssetPath buttonSound;
    engine::AssetPath minigameSwitchSound;

    // The game-logic object's audio source, or null.
    engine::AudioSource* GetAudio() const;
    void PlaySound(const engine::AssetPath& clip);
    void PlayButtonSound() { PlaySound(buttonSound); }
    void PlayMinigameSwitchSound() { PlaySound(minigameSwitchSound); }

  private:
    // One config per clip, made on its first play.
    framework::SoundConfig* ConfigFor(const std::string& clip);

    engine::Engine& engine_;
    engine::Handle<engine::SceneObject> sourceObject_;
    std::map<std::string, std::unique_ptr<framework::SoundConfig>, std::less<>> configs_;
    bool mixerLoaded_ = false;
};

}  // namespace game
