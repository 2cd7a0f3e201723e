/*
 * Hands each concrete type to a registry as a template argument, components and data assets apart,
 * so a new type needs its own line here.
 */
#include "framework/effects/EffectTypes.h"

#include "framework/effects/CameraShakeConfig.h"
#include "framework/effects/CameraShakeLayer.h"
#include "framework/effects/CameraShakeLayerId.h"
#include "framework/effects/CameraShakeManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectModuleParticle.h"
#include "framework/effects/EffectModuleSound.h"
#include "framework/effects/EffectModuleSpriteAlpha.h"
#include "framework/effects/EffectModuleTrail.h"
#include "framework/effects/EffectRoot.h"
#include "framework/effects/RumbleConfig.h"
#include "framework/effects/RumbleManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/DataAssets.h"

namespace framework {

// EffectModule itself is left out: its InitializeEffect is pure virtual, so it cannot be
// instantiated.
void RegisterEffectComponents(engine::ComponentRegistry& registry) {
    registry.Register<EffectRoot>();
    registry.Register<EffectManagerInternal>();
    registry.Register<EffectModuleParticle>();
    registry.Register<EffectModuleSound>();
    registry.Register<EffectModuleSpriteAlpha>();
    registry.Register<EffectModuleTrail>();
    registry.Register<CameraShakeLayer>();
    registry.Register<CameraShakeManagerInternal>();
    registry.Register<RumbleManagerInternal>();
}

// A RumbleConfig, for one, is data that RumbleManager reads while a rumble runs and not a part of
// a scene object, hence the separate registry.
void RegisterEffectAssets(engine::DataAssets& assets) {
    assets.Register<CameraShakeLayerId>();
    assets.Register<CameraShakeConfig>();
    assets.Register<RumbleConfig>();
}

}  // namespace framework
