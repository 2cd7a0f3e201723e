#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the component types of the dog and its breeds.
void RegisterDogComponents(engine::ComponentRegistry& registry);

}  // namespace game
