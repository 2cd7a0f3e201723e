#pragma once

// Registers the effect, camera shake and rumble components ("EffectRoot", "CameraShakeLayer", ...)
// and data asset types ("CameraShakeConfig", "CameraShakeLayerId", "RumbleConfig") with an
// engine's registries. Called once per engine, next to the other registrations.

namespace engine {
class ComponentRegistry;
class DataAssets;
}  // namespace engine

namespace framework {

void RegisterEffectComponents(engine::ComponentRegistry& registry);
void RegisterEffectAssets(engine::DataAssets& assets);

}  // namespace framework
