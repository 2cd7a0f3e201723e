#include "framework/ui/AbstractUIEvent.h"

#include "framework/ui/UIScreen.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Selectable.h"

namespace framework {

namespace {

constexpr engine::EventTriggerType kWired[] = {
    engine::EventTriggerType::Select, engine::EventTriggerType::Deselect,
    engine::EventTriggerType::Submit, engine::EventTriggerType::PointerClick};

}  // namespace

void AbstractUIEvent::Send(UIEventType type) {
    if (isActiveAndEnabled())
        OnEvent(EventArgs{type});
}

bool AbstractUIEvent::Interactable(const engine::BaseEventData& e) const {
    const engine::SceneObject* selected = e.selectedObject();
    const engine::Selectable* selectable =
        selected ? selected->GetComponent<engine::Selectable>() : nullptr;
    if (selectable != nullptr && !selectable->IsInteractable())
        return false;
    // A screen still fading in (or out) takes no input.
    for (const engine::SceneObject* o = &object(); o != nullptr; o = o->parent())
        if (const UIScreen* screen = o->GetComponent<UIScreen>())
            return screen->interactable();
    return true;
}

void AbstractUIEvent::Start() {
    engine::EventTrigger* trigger = m_Trigger.get();
    if (trigger == nullptr)
        return;
    m_Wired = trigger->handle<engine::EventTrigger>();
    for (std::size_t i = 0; i < std::size(kWired); ++i) {
        const engine::EventTriggerType type = kWired[i];
        m_Listeners[i] = trigger->On(type).AddListener([this, type](engine::BaseEventData& e) {
            switch (type) {
                case engine::EventTriggerType::Select:
                    if (Interactable(e))
                        Send(UIEventType::Select);
                    break;
                case engine::EventTriggerType::Deselect:
                    Send(UIEventType::Deselect);
                    break;
                default:  // submit, and a click counts as one
                    if (Interactable(e))
                        Send(UIEventType::Submit);
                    break;
            }
        });
    }
}

void AbstractUIEvent::Unwire() {
    if (engine::EventTrigger* trigger = m_Wired.get())
        for (std::size_t i = 0; i < std::size(kWired); ++i)
            trigger->On(kWired[i]).RemoveListener(m_Listeners[i]);
    m_Wired.reset();
}

void AbstractUIEvent::OnDestroy() {
    Unwire();
}

}  // namespace framework
