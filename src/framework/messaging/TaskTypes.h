#pragma once

// Registers the task components ("SequenceTask", "Sequencer", "PlaySoundTask", ...) with an
// engine's component registry. Called once per engine, next to the other registrations.

namespace engine {
class ComponentRegistry;
}

namespace framework {

void RegisterTaskComponents(engine::ComponentRegistry& registry);

}  // namespace framework
