#include "framework/effects/EffectTypes.h"

#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectModuleParticle.h"
#include "framework/effects/EffectModuleSound.h"
#include "framework/effects/EffectModuleSpriteAlpha.h"
#include "framework/effects/EffectModuleTrail.h"
#include "framework/effects/EffectRoot.h"
#include "platform/ComponentRegistry.h"

namespace framework {

void RegisterEffectComponents(engine::ComponentRegistry& registry) {
    registry.Register<EffectRoot>();
    registry.Register<EffectManagerInternal>();
    registry.Register<EffectModuleParticle>();
    registry.Register<EffectModuleSound>();
    registry.Register<EffectModuleSpriteAlpha>();
    registry.Register<EffectModuleTrail>();
}

}  // namespace framework
