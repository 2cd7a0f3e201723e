#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel,
    Count
};

// Hands the UI events of its object to callbacks added in code, one list per event type, so that
// a component can react to an element's events without being on the element itself. It takes no
// drag or scroll events, which therefore still reach a scroll view above the element.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
    ENGINE_COMPONENT(EventTrigger)
  public:
    UiEvent<BaseEventData&>& On(EventTriggerType type) {
        return events_[static_cast<std::size_t>(type)];
    }

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnSelect(BaseEventData& e) override { Fire(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Fire(EventTriggerType::Deselect, e); }
    void OnMove(AxisEventData& e) override { Fire(EventTriggerType::Move, e); }
    void OnSubmit(BaseEventData& e) override { Fire(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Fire(EventTriggerType::Cancel, e); }

  private:
    void Fire(EventTriggerType type, BaseEventData& e) { On(type).Invoke(e); }
    std::array<UiEvent<BaseEventData&>, static_cast<std::size_t>(EventTriggerType::Count)> events_;
};

}  // namespace engine
