#pragma once

// Plays animation states when its tasks' events are delivered, each after its own delay in real
// time (a second delivery restarts the delay); disabling cancels what is pending:
//
//   {"type": "UIEventPlayAnimator", "m_Trigger": "menu/main/play",
//    "m_Tasks": [{"type": 4, "animator": "menu/main/logo", "stateName": "Bounce", "delay": 0.5}]}

#include <string>
#include <vector>

#include "framework/ui/AbstractUIEvent.h"
#include "platform/animation/Animator.h"

namespace framework {

class UIEventPlayAnimator : public AbstractUIEvent {
    ENGINE_COMPONENT(UIEventPlayAnimator)
  public:
    struct Task {
        UIEventTypes type = 0;
        engine::ComponentRef<engine::Animator> animator;
        std::string stateName;
        std::string layerName = "Base Layer";
        float delay = 0;
        float remainingDelay = -1;  // not authored

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("animator", animator);
            v("stateName", stateName);
            v("layerName", layerName);
            v("delay", delay);
        }
        void PlayNow();
    };
    std::vector<Task> m_Tasks;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("m_Tasks", m_Tasks);
    }

    // Delivers ScreenEnter directly (for animation events).
    void PlayScreenEnter() { Send(UIEventType::ScreenEnter); }

  protected:
    void OnEvent(const EventArgs& args) override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace framework
