/*
 * Gathers the emitters once at initialisation and sends each of them its own start and stop call
 * when the root runs this module's hooks.
 */
#include "framework/effects/EffectModuleParticle.h"

#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace framework {

void EffectModuleParticle::InitializeEffect(InitializeArgs& args) {
    args.playOrder = CallOrder::VeryLate;
    args.stopOrder = CallOrder::Early;
    m_ParticleSystems.clear();
    // Handles are kept instead of pointers, since an emitter may be gone by the time a hook runs;
    // the hooks test each one first.
    for (engine::ParticleSystem* system :
         object().GetComponentsInChildren<engine::ParticleSystem>())
        m_ParticleSystems.push_back(system->handle<engine::ParticleSystem>());
}

void EffectModuleParticle::PlayEffect() {
    for (const auto& system : m_ParticleSystems)
        if (system)
            system->Play(false);
}

void EffectModuleParticle::StopEffect() {
    for (const auto& system : m_ParticleSystems)
        if (system)
            system->Stop(false, engine::ParticleStopBehavior::StopEmitting);
}

}  // namespace framework
