#pragma once

// Fades a sprite in while the effect plays and out afterwards: m_FadeSpeed.min is the fade-in
// time, m_FadeSpeed.max the fade-out time (seconds for the whole way).

#include "framework/effects/EffectModule.h"
#include "framework/scenes/ValueTypes.h"
#include "platform/Component.h"
#include "platform/render/SpriteRenderer.h"

namespace framework {

class EffectModuleSpriteAlpha : public EffectModule {
    ENGINE_COMPONENT(EffectModuleSpriteAlpha)
  public:
    void InitializeEffect(InitializeArgs& args) override;
    void PlayEffect() override;
    void UpdateEffect() override;

    // The sprite it fades: the authored one, else the one on its object.
    engine::SpriteRenderer* sprite() const;
    void SetFadeSpeed(FloatRange speed) { m_FadeSpeed = speed; }

    template <class V>
    void Fields(V& v) {
        v("m_SpriteRenderer", m_SpriteRenderer);
        v("m_FadeSpeed", m_FadeSpeed);
    }

  private:
    engine::ComponentRef<engine::SpriteRenderer> m_SpriteRenderer;
    FloatRange m_FadeSpeed{0.25f, 0.25f};
};

}  // namespace framework
