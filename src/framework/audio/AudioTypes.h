#pragma once

// Registers the audio components ("SoundEmitter", "FootstepSound", ...) and the audio data asset
// types ("SoundConfig", "SoundCue", "SoundLimit") with an engine's registries. Called once per
// engine, next to the other registrations.

namespace engine {
class ComponentRegistry;
class DataAssets;
}  // namespace engine

namespace framework {

void RegisterAudioComponents(engine::ComponentRegistry& registry);
void RegisterAudioAssets(engine::DataAssets& assets);

}  // namespace framework
