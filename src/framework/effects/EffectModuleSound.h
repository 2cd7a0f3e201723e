#pragma once

// Plays a cue with the effect: the sound sits on the effect's root and moves with it. When the
// effect stops, the sound is left where it is; a looping one is stopped as authored, a one-shot
// plays out.

#include "framework/audio/AbstractSound.h"
#include "framework/audio/SoundHandle.h"
#include "framework/effects/EffectModule.h"
#include "platform/DataAsset.h"

namespace framework {

class EffectModuleSound : public EffectModule {
    ENGINE_COMPONENT(EffectModuleSound)
  public:
    void SetSoundCue(std::shared_ptr<AbstractSound> cue) { m_SoundCue.Assign(std::move(cue)); }
    const SoundHandle& handle() const { return m_Handle; }

    void InitializeEffect(InitializeArgs& args) override;
    void PlayEffect() override;
    void StopEffect() override;

    template <class V>
    void Fields(V& v) {
        v("m_SoundCue", m_SoundCue);
    }

  private:
    engine::AssetRef<AbstractSound> m_SoundCue;
    SoundHandle m_Handle;
};

}  // namespace framework
