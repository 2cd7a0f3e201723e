#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The component types of camera control and click picking.
void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace game
