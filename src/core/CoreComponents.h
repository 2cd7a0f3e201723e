#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the game core's components (controller, progress, map, HUD, overlays, GUI scaling,
// focus) for scene and template files.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace game
