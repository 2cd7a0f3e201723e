#pragma once

// Plays a cue where its object stands: when enabled (with m_PlayOnCreate) or on Play(); stops it
// as authored when disabled. The sound stays where it started; it does not follow the emitter.

#include "framework/audio/AbstractSound.h"
#include "framework/audio/SoundHandle.h"
#include "platform/Component.h"
#include "platform/DataAsset.h"

namespace framework {

class SoundEmitter : public engine::Component {
    ENGINE_COMPONENT(SoundEmitter)
  public:
    AbstractSound* cue() const { return m_Cue.get(); }
    void SetCue(std::shared_ptr<AbstractSound> cue) { m_Cue.Assign(std::move(cue)); }
    bool playOnCreate() const { return m_PlayOnCreate; }
    void SetPlayOnCreate(bool value) { m_PlayOnCreate = value; }
    const SoundHandle& handle() const { return m_Handle; }

    // Nothing while its sound still plays.
    void Play();
    void Stop();

    template <class V>
    void Fields(V& v) {
        v("m_Cue", m_Cue);
        v("m_PlayOnCreate", m_PlayOnCreate);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::AssetRef<AbstractSound> m_Cue;
    bool m_PlayOnCreate = false;
    SoundHandle m_Handle;
};

}  // namespace framework
