#pragma once

#include "platform/ui/EventData.h"

namespace engine {

// Interfaces a component implements to receive UI events on its object. The event system finds
// them on the target object's enabled components (the object must be active).

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// A press and a release on the same element.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent when a press finds a drag handler, before any movement; may turn the threshold off.
class InitializePotentialDragHandler {
  public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// A drag released over this object.
class DropHandler {
  public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
// Sent to the selected object once a frame, before navigation.
class UpdateSelectedHandler {
  public:
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class SelectHandler {
  public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class DeselectHandler {
  public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class MoveHandler {
  public:
    virtual ~MoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};
class SubmitHandler {
  public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class CancelHandler {
  public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine
