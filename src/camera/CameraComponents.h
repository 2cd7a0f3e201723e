// The game's cameras and picking (src/camera/): fixed and following cameras, zooming to what is
// tapped, the pick ray into the room, and world-to-screen conversion. It includes gui and base
// only.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The component types of camera control and click picking.
void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace game
