#pragma once

// Fades a graphic's colour when its tasks' events are delivered (the screen manager runs the
// fade; a negative duration means 0.2 s):
//
//   {"type": "UIEventSetColor", "m_Trigger": "menu/main/play",
//    "m_Tasks": [{"type": 32, "target": "menu/main/play/label", "color": [1, 0.8, 0.3, 1]}]}

#include <vector>

#include "framework/ui/AbstractUIEvent.h"
#include "platform/Math.h"
#include "platform/ui/Graphic.h"

namespace framework {

class UIEventSetColor : public AbstractUIEvent {
    ENGINE_COMPONENT(UIEventSetColor)
  public:
    struct Task {
        UIEventTypes type = 0;
        engine::ComponentRef<engine::Graphic> target;
        engine::Color color = engine::Color::White();
        float duration = -1;

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("target", target);
            v("color", color);
            v("duration", duration);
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
