/*
 * Drives a sprite's alpha from the root's state: play sets it to zero, and each update moves it up
 * or down depending on whether the root is still playing. It asks for no stop hook, since updates
 * go on through the stop phase.
 */
#include "framework/effects/EffectModuleSpriteAlpha.h"

#include <algorithm>

#include "framework/EngineAccess.h"
#include "framework/effects/EffectRoot.h"
#include "platform/SceneObject.h"

namespace framework {

namespace {

// Alpha per second for a fade that takes `seconds`.
float RateOf(float seconds) {
    return seconds > 0 ? 1 / seconds : seconds;
}

}  // namespace

engine::SpriteRenderer* EffectModuleSpriteAlpha::sprite() const {
    if (engine::SpriteRenderer* authored = m_SpriteRenderer.get())
        return authored;
    return GetComponent<engine::SpriteRenderer>();
}

void EffectModuleSpriteAlpha::InitializeEffect(InitializeArgs& args) {
    args.playOrder = CallOrder::Late;
    args.updateOrder = CallOrder::Normal;
}

void EffectModuleSpriteAlpha::PlayEffect() {
    if (engine::SpriteRenderer* s = sprite())
        s->tint.a = 0;
}

void EffectModuleSpriteAlpha::UpdateEffect() {
    engine::SpriteRenderer* s = sprite();
    const engine::Time* time = CurrentTime();
    if (s == nullptr || time == nullptr)
        return;
    const EffectRoot* root = effectRoot();
    const bool fadingIn = root != nullptr && root->isPlaying();
    // A fade time of 0.25 gives a rate of 4 per second, so a 0.05 s frame moves alpha by 0.2. The
    // fade-out has to fit into the root's stop duration, as updates end with it.
    const float step = time->deltaTime() * RateOf(fadingIn ? m_FadeSpeed.min : m_FadeSpeed.max);
    s->tint.a = std::clamp(s->tint.a + (fadingIn ? step : -step), 0.0f, 1.0f);
}

}  // namespace framework
