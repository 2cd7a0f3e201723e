#pragma once

// Clears the trails on its object and its active descendants when the effect plays and when it
// is reset, so a recycled effect never draws the trail of its previous use.

#include <vector>

#include "framework/effects/EffectModule.h"
#include "platform/Handle.h"

namespace engine {
class TrailRenderer;
}

namespace framework {

class EffectModuleTrail : public EffectModule {
    ENGINE_COMPONENT(EffectModuleTrail)
  public:
    void InitializeEffect(InitializeArgs& args) override;
    void PlayEffect() override;
    void ResetEffect() override;

  private:
    void ClearAll();
    std::vector<engine::Handle<engine::TrailRenderer>> m_Trails;
};

}  // namespace framework
