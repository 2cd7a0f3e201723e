/*
 * Takes a sound from SoundManager on each play, ties it to the root before starting it, and lets
 * go of it when the effect stops.
 */
#include "framework/effects/EffectModuleSound.h"

#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectRoot.h"
#include "platform/SceneObject.h"

namespace framework {

void EffectModuleSound::InitializeEffect(InitializeArgs& args) {
    args.playOrder = CallOrder::Late;
    args.stopOrder = CallOrder::Normal;
}

void EffectModuleSound::PlayEffect() {
    m_Handle = SoundManager::Acquire(m_SoundCue.get(), {0, 0, 0});
    if (EffectRoot* root = effectRoot())
        m_Handle.SetParent(&root->object(), false);
    m_Handle.Play();
}

void EffectModuleSound::StopEffect() {
    // Detached first, because the root object goes back to the effect manager while the sound may
    // still be heard.
    m_Handle.SetParent(nullptr, true);
    if (m_Handle.isLoop())
        m_Handle.Stop(SoundStopMode::AsAuthored);
}

}  // namespace framework
