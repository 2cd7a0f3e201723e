#pragma once

// Plays sound cues once when its tasks' events are delivered:
//
//   {"type": "UIEventPlaySound", "m_Trigger": "menu/main/play",
//    "m_Tasks": [{"type": 32, "soundCue": "data/sound/demo/select.json"}]}

#include <vector>

#include "framework/audio/AbstractSound.h"
#include "framework/ui/AbstractUIEvent.h"
#include "platform/DataAsset.h"

namespace framework {

class UIEventPlaySound : public AbstractUIEvent {
    ENGINE_COMPONENT(UIEventPlaySound)
  public:
    struct Task {
        UIEventTypes type = 0;
        engine::AssetRef<AbstractSound> soundCue;

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("soundCue", soundCue);
        }
    };
    std::vector<Task> m_Tasks;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("m_Tasks", m_Tasks);
    }

  protected:
    void OnEvent(const EventArgs& args) override;
};

}  // namespace framework
