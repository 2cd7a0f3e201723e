#pragma once

#include "platform/Reflection.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A scroll view: the `content` element moves inside the `viewport` (the own element when unset;
// put a RectMask on it to clip). Dragging moves the content on the enabled axes, the scroll wheel
// moves it by `scrollSensitivity` canvas units per step, and it never leaves the viewport's
// bounds on an axis where it is larger than the viewport.
//
// The normalised position tells where the view is, per axis from 0 to 1: horizontally 0 shows
// the content's left edge and 1 its right edge; vertically 0 shows the bottom and 1 the top.
// On an axis where the content fits inside the viewport nothing can scroll: the position reads
// 1 when the content reaches past the viewport's low (left or bottom) edge, else 0, and setting
// it does nothing.
// Scroll bars follow the position (value) and the visible share (size), and moving a bar
// scrolls the view; `onValueChanged` reports every change of the position.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
  public:
    ComponentRef<RectTransform> content;
    ComponentRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 1;
    ComponentRef<Scrollbar> horizontalScrollbar;
    ComponentRef<Scrollbar> verticalScrollbar;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("scrollSensitivity", scrollSensitivity);
        v("horizontalScrollbar", horizontalScrollbar);
        v("verticalScrollbar", verticalScrollbar);
    }

    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    // Clamped to 0..1.
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    bool dragging() const { return dragging_; }

    // Brings the content back inside its bounds, updates the scroll bars and reports a changed
    // position; runs every frame after the updates.
    void Refresh();

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    Rect viewRect() const;
    Rect contentRect() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // Moves the content by `offset` canvas units on the enabled axes.
    void MoveContent(Vec2 offset);
    void Clamp();

    bool dragging_ = false;
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
    Vec2 lastReported_{-1, -1};
    // The scroll bars this view listens to (the fields may be set after it was enabled).
    struct BarBinding {
        Handle<Scrollbar> bar;
        int listener = 0;
    };
    void BindBars();
    void UnbindBars();
    BarBinding horizontalBar_;
    BarBinding verticalBar_;
};

}  // namespace engine
