#pragma once

// Registers the input components ("GamePad") with an engine's component registry. Called once
// per engine, next to the other registrations.

namespace engine {
class ComponentRegistry;
}

namespace framework {

void RegisterInputComponents(engine::ComponentRegistry& registry);

}  // namespace framework
