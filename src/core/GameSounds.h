#pragma once

#include "platform/EngineService.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"

namespace engine {
class AudioSource;
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

// The game's own sounds, played one-shot on the audio source of the game-logic object: any
// clip, the button click and the minigame switch.
class GameSounds final : public engine::EngineService {
  public:
    explicit GameSounds(engine::Engine& engine) : engine_(engine) {}

    void SetSourceObject(engine::SceneObject& object);
    engine::AssetPath buttonSound;
    engine::AssetPath minigameSwitchSound;

    // The audio source, or null.
    engine::AudioSource* GetAudio() const;
    void PlaySound(const engine::AssetPath& clip);
    void PlayButtonSound() { PlaySound(buttonSound); }
    void PlayMinigameSwitchSound() { PlaySound(minigameSwitchSound); }

  private:
    engine::Engine& engine_;
    engine::Handle<engine::SceneObject> sourceObject_;
};

}  // namespace game
