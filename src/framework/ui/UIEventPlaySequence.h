#pragma once

// Plays sequencers when its tasks' events are delivered (a menu button's flow on Submit):
//
//   {"type": "UIEventPlaySequence", "m_Trigger": "menu/main/play",
//    "m_Tasks": [{"type": 128, "sequencer": "menu/main/play/flow"}]}

#include <vector>

#include "framework/messaging/Sequencer.h"
#include "framework/ui/AbstractUIEvent.h"

namespace framework {

class UIEventPlaySequence : public AbstractUIEvent {
    ENGINE_COMPONENT(UIEventPlaySequence)
  public:
    struct Task {
        UIEventTypes type = 0;
        engine::ComponentRef<Sequencer> sequencer;

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("sequencer", sequencer);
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
