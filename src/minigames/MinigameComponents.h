#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the component types of every minigame: one line per minigame folder, each calling
// that folder's own registration.
void RegisterMinigameComponents(engine::ComponentRegistry& registry);

}  // namespace game
