/*
 * Declares the disco's registration call; a reference needs only the forward declaration.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterDiscoComponents(engine::ComponentRegistry& registry);

}  // namespace game
