/*
 * Collects the trails once at initialisation and empties them through one helper shared by the
 * play and reset hooks.
 */
#include "framework/effects/EffectModuleTrail.h"

#include "platform/SceneObject.h"
#include "platform/render/TrailRenderer.h"

namespace framework {

void EffectModuleTrail::InitializeEffect(InitializeArgs& args) {
    args.playOrder = CallOrder::VeryLate;
    m_Trails.clear();
    for (engine::TrailRenderer* trail : object().GetComponentsInChildren<engine::TrailRenderer>()) {
        // A trail that destroyed its object after running out would break the reuse of the effect.
        trail->autodestruct = false;
        m_Trails.push_back(trail->handle<engine::TrailRenderer>());
    }
}

void EffectModuleTrail::ClearAll() {
    for (const auto& trail : m_Trails)
        if (trail)
            trail->Clear();
}

void EffectModuleTrail::PlayEffect() {
    ClearAll();
}

void EffectModuleTrail::ResetEffect() {
    ClearAll();
}

}  // namespace framework
