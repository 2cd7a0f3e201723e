/*
 * Declares the call that adds the trampoline component to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterTrampolinComponents(engine::ComponentRegistry& registry);

}  // namespace game
