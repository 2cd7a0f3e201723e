#pragma once

// Starts the particle emitters on its object and its active descendants when the effect plays,
// and stops their emission when it stops (the particles already out live on).

#include <vector>

#include "framework/effects/EffectModule.h"
#include "platform/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace framework {

class EffectModuleParticle : public EffectModule {
    ENGINE_COMPONENT(EffectModuleParticle)
  public:
    void InitializeEffect(InitializeArgs& args) override;
    void PlayEffect() override;
    void StopEffect() override;

    std::size_t particleSystemCount() const { return m_ParticleSystems.size(); }

  private:
    std::vector<engine::Handle<engine::ParticleSystem>> m_ParticleSystems;
};

}  // namespace framework
