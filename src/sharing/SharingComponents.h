// Photo sharing and outside links (src/sharing/), behind the parent gate. It includes camera, gui,
// loca and base.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the sharing and outside-link components for scene and template files.
void RegisterSharingComponents(engine::ComponentRegistry& registry);

}  // namespace game
