#include "framework/ui/SoundVolumeOption.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/SoundMixer.h"
#include "framework/ui/UIOptionControl.h"
#include "platform/SceneObject.h"

namespace framework {

void SoundVolumeOption::Awake() {
    UIOptionControl* control = GetComponent<UIOptionControl>();
    if (control == nullptr || control->count() < 2)
        return;
    // The control starts at the volume the mixers have now (the player's kept choice).
    const float steps = static_cast<float>(control->count() - 1);
    control->m_ValueIndex = static_cast<int>(
        std::lround(std::clamp(SoundMixer::GetVolume(m_Parameter), 0.0f, 1.0f) * steps));
    control->onChanged.AddListener([this](UIOptionControl& changed) { Apply(changed); });
}

void SoundVolumeOption::Apply(const UIOptionControl& control) const {
    if (control.count() < 2)
        return;
    SoundMixer::SetVolume(m_Parameter, static_cast<float>(control.valueIndex()) /
                                           static_cast<float>(control.count() - 1));
    SoundMixer::RememberVolumes();
}

}  // namespace framework
