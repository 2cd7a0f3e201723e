// The rooms' rules (src/minigames/): the minigame contract, its host, and one folder per minigame
// (care room, stroking, washing, sleeping, dog selection, and the away rooms). A minigame
// includes the dog, items, camera, gui and base folders; the core switches between them.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the component types of every minigame: one line per minigame folder, each calling
// that folder's own registration.
void RegisterMinigameComponents(engine::ComponentRegistry& registry);

}  // namespace game
