/*
 * Declares the sleep registration; a forward declaration spares includers the registry header.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterSleepComponents(engine::ComponentRegistry& registry);

}  // namespace game
