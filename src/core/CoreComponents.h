// The game's top floor (src/core/): the Game object and its services (minigame switching, the
// savegame, play time, sounds, the picture frame), the HUD, help, the map, progress and XP, and
// the start cover. It may include every game folder; nothing includes it but the application.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the game core's components (controller, progress, map, HUD, overlays, GUI scaling,
// focus) for scene and template files.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace game
