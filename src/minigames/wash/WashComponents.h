/*
 * Declares the function that registers the wash minigame with a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterWashComponents(engine::ComponentRegistry& registry);

}  // namespace game
