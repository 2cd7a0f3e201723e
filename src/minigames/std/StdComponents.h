/*
 * Declares the care room's registration, needing only the registry's name, not its definition.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterStdComponents(engine::ComponentRegistry& registry);

}  // namespace game
