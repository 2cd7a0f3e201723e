/*
 * Declares the call that adds the stroke components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterStrokeComponents(engine::ComponentRegistry& registry);

}  // namespace game
