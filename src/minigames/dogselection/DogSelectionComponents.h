/*
 * Declares the dog selection's registration call; a reference needs only the forward declaration.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterDogSelectionComponents(engine::ComponentRegistry& registry);

}  // namespace game
