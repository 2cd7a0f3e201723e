// The cross-promotion banner (src/crosspromo/): the service list downloaded over HTTPS, its
// pictures cached in the save folder, the banner and its pop-up behind the parent gate. It
// includes gui, loca and base.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::CrossPromo {

// Registers the cross-promotion module's components for scene and template files.
void RegisterCrossPromoComponents(engine::ComponentRegistry& registry);

}  // namespace game::CrossPromo
