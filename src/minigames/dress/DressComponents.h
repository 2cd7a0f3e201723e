/*
 * Declares the registration function; the reference parameter needs only a forward declaration.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterDressComponents(engine::ComponentRegistry& registry);

}  // namespace game
