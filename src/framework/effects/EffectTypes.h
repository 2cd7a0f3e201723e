#pragma once

// Registers the effect components ("EffectRoot", "EffectModuleParticle", ...) with an engine's
// component registry. Called once per engine, next to the other registrations.

namespace engine {
class ComponentRegistry;
}

namespace framework {

void RegisterEffectComponents(engine::ComponentRegistry& registry);

}  // namespace framework
