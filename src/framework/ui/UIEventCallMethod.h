#pragma once

// Calls methods of components of the same file when its tasks' events are delivered:
//
//   {"type": "UIEventCallMethod", "m_Trigger": "menu/main/quit",
//    "m_Tasks": [{"type": 128, "method": [{"target": "game", "component": "Door",
//                                          "method": "Open"}]}]}

#include <vector>

#include "framework/ui/AbstractUIEvent.h"
#include "platform/ui/PersistentCall.h"

namespace framework {

class UIEventCallMethod : public AbstractUIEvent {
    ENGINE_COMPONENT(UIEventCallMethod)
  public:
    struct Task {
        UIEventTypes type = 0;
        std::vector<engine::PersistentCall> method;

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("method", method);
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
