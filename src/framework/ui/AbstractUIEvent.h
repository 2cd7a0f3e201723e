#pragma once

// The base of the components with which menu elements react to screen phases and to selection
// and submission: it turns the screen notifications and its event trigger's select, deselect,
// submit and click events into one call, OnEvent. Each derived component keeps a list of tasks,
// and each task names, as a bit mask, the event types it reacts to.
//
//   {"type": "UIEventSetText", "m_Trigger": "menu/play",
//    "m_Tasks": [{"type": 2, "target": "menu/play/label", "text": "data/text/demo/play.json"}]}

#include "framework/ui/UIEventType.h"
#include "platform/Component.h"
#include "platform/ui/EventTrigger.h"

namespace framework {

class AbstractUIEvent : public engine::Component {
  public:
    struct EventArgs {
        UIEventType type = UIEventType::None;
    };

    // The element whose events arrive here; without one only screen notifications arrive.
    engine::ComponentRef<engine::EventTrigger> m_Trigger;

    // Delivers `type` when the component and its object are active and enabled.
    void Send(UIEventType type);

    // The screen notifications.
    void OnBeforeScreenEnter() { Send(UIEventType::BeforeScreenEnter); }
    void OnScreenEnter() { Send(UIEventType::ScreenEnter); }
    void OnBeforeScreenExit() { Send(UIEventType::BeforeScreenExit); }
    void OnScreenExit() { Send(UIEventType::ScreenExit); }

  protected:
    template <class V>
    void BaseFields(V& v) {
        v("m_Trigger", m_Trigger);
    }

    virtual void OnEvent(const EventArgs& args) = 0;

    void Start() override;
    void OnDestroy() override;

  private:
    // Select and submit reach an element only while its selectable (if any) is interactable.
    bool Interactable(const engine::BaseEventData& e) const;
    void Unwire();

    engine::Handle<engine::EventTrigger> m_Wired;
    int m_Listeners[4] = {};
};

}  // namespace framework
