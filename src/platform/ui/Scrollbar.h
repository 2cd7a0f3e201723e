#pragma once

#include "platform/Reflection.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
template <>
struct EnumNames<ScrollbarDirection> {
    static constexpr std::string_view names[] = {"LeftToRight", "RightToLeft", "BottomToTop",
                                                 "TopToBottom"};
};

// A bar with a handle: `value` (0..1) places the handle along the bar in `direction`, `size`
// (0..1) is the handle's share of the bar's length. The handle is laid out by setting its
// anchors inside its parent (the sliding area). Dragging the handle, pressing on the bar, and
// navigation along the bar's axis change the value; `onValueChanged` reports every change.
class Scrollbar : public Selectable,
                  public InitializePotentialDragHandler,
                  public BeginDragHandler,
                  public DragHandler {
    ENGINE_COMPONENT(Scrollbar)
  public:
    ComponentRef<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    int numberOfSteps = 0;  // 0 or 1: continuous

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("handleRect", handleRect);
        v("direction", direction);
        v("value", value_);
        v("size", size_);
        v("numberOfSteps", numberOfSteps);
    }

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1, snaps to the steps, moves the handle; reports a change when `notify`.
    void SetValue(float value, bool notify = true);
    float size() const { return size_; }
    void SetSize(float size);
    bool vertical() const {
        return direction == ScrollbarDirection::BottomToTop ||
               direction == ScrollbarDirection::TopToBottom;
    }
    bool reversed() const {
        return direction == ScrollbarDirection::RightToLeft ||
               direction == ScrollbarDirection::TopToBottom;
    }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

  protected:
    void OnEnable() override;

  private:
    void UpdateHandle();
    // The value that puts the handle's centre at `position` (canvas space).
    void SetValueFromPointer(Vec2 position);
    float stepSize() const { return numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : 0.1f; }

    float value_ = 0;
    float size_ = 0.2f;
    Vec2 grabOffset_{0, 0};
};

}  // namespace engine
