#pragma once

// Loads an audio mixer file into the running engine once (a later scene naming the same mixer
// finds it loaded) and applies the volumes the player chose:
//
//   {"type": "SoundMixerSetup", "m_Mixer": "data/sound/main.mixer.json"}

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace framework {

class SoundMixerSetup : public engine::Component {
    ENGINE_COMPONENT(SoundMixerSetup)
  public:
    engine::AssetPath m_Mixer;

    template <class V>
    void Fields(V& v) {
        v("m_Mixer", m_Mixer);
    }

  protected:
    void Awake() override;
};

}  // namespace framework
