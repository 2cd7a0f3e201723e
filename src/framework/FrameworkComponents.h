// The general game framework (src/framework/): storage, messages and tasks, state machines,
// sound configurations and playback, effects, camera shake, rumble, input devices, scenes and
// texts. It builds on the engine (src/platform/) only and knows no game code, so another game can
// take it whole.
#pragma once

// Registers the framework's scene components with the engine's type registry, so that scene and
// template files can name them ("StateMachine", "SaveManager", "Sequencer", "SoundEmitter", ...).
// Called once per engine by the application, next to the engine's and the game's own
// registrations.

namespace engine {
class ComponentRegistry;
class DataAssets;
}  // namespace engine

namespace framework {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry);
// The framework's data asset types ("SoundConfig", "SoundCue", "LocaTextAsset", ...), so that
// fields naming their files resolve. Before the first scene is read.
void RegisterFrameworkAssets(engine::DataAssets& assets);

}  // namespace framework
