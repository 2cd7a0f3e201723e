#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::CrossPromo {

// Registers the cross-promotion module's components for scene and template files.
void RegisterCrossPromoComponents(engine::ComponentRegistry& registry);

}  // namespace game::CrossPromo
