#pragma once

// Lets an option control on the same object set one volume of the audio mixers: the control's
// values run from silent (first) to full (last); a change is applied at once and kept in the
// player's preferences.
//
//   {"type": "SoundVolumeOption", "m_Parameter": "Music Volume"}

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace framework {

class UIOptionControl;

class SoundVolumeOption : public engine::Component {
    ENGINE_COMPONENT(SoundVolumeOption)
  public:
    std::string m_Parameter;  // an exposed mixer parameter, e.g. SoundMixer::k_MusicVolume

    template <class V>
    void Fields(V& v) {
        v("m_Parameter", m_Parameter);
    }

  protected:
    void Awake() override;

  private:
    void Apply(const UIOptionControl& control) const;
};

}  // namespace framework
