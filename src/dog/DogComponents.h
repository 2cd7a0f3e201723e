#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The component types of the dog, the items, the minigame base and the camera.
void RegisterDogComponents(engine::ComponentRegistry& registry);

}  // namespace game
