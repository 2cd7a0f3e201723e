/*
 * Scrolls by writing the content's anchoredPosition, and works out the scroll position from the
 * two rectangles whenever it is asked for instead of storing it. Drags, wheel steps and scroll bar
 * events all change that one offset. Refresh, run from LateUpdate and after each drag or wheel
 * step, then pulls the content back in bounds, updates the bars and reports a changed position.
 * Bar listeners live from enabling to disabling and are bound again when a bar reference changes.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"

namespace engine {

namespace {

constexpr float kTolerance = 0.001f;

float Low(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Length(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

}  // namespace

Rect ScrollRect::viewRect() const {
    if (const RectTransform* view = viewport.get())
        return ContentRectOf(view->object());
    return ContentRectOf(object());
}

Rect ScrollRect::contentRect() const {
    const RectTransform* c = content.get();
    return c ? ContentRectOf(c->object()) : viewRect();
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content.get())
        return 0;
    const Rect view = viewRect();
    const Rect body = contentRect();
    const float hidden = Length(body, axis) - Length(view, axis);
    // Content that fits has no hidden length to divide by, so the answer is only which end it
    // reaches past. Both answers lie in 0..1, so Clamp leaves such content where it is.
    if (hidden <= kTolerance)
        return Low(view, axis) > Low(body, axis) + kTolerance ? 1.0f : 0.0f;
    // A view starting at 0 and 100 long over content starting at -50 and 300 long hides 200, which
    // gives 50 / 200 = 0.25.
    return (Low(view, axis) - Low(body, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(value))
        return;
    const Rect view = viewRect();
    const Rect body = contentRect();
    const float hidden = Length(body, axis) - Length(view, axis);
    if (hidden <= kTolerance)
        return;
    // A higher value pushes the content further down or left. With the view at 0 and 200 hidden,
    // 0.5 wants the content's low edge at -100; from -50 that is an offset of -50 pixels, divided
    // by the scale for anchoredPosition.
    const float wantedLow = Low(view, axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    const float offset = wantedLow - Low(body, axis);
    c->anchoredPosition[axis] += offset / c->canvasScale();
}

void ScrollRect::MoveContent(Vec2 offset) {
    RectTransform* c = content.get();
    if (!c)
        return;
    if (horizontal)
        c->anchoredPosition.x += offset.x;
    if (vertical)
        c->anchoredPosition.y += offset.y;
    Clamp();
}

void ScrollRect::Clamp() {
    for (int axis = 0; axis < 2; ++axis) {
        const float p = NormalizedPosition(axis);
        // The value goes on out of range, since the setter limits it: 1.2 ends up at 1.
        if (p < 0 || p > 1)
            SetNormalizedPosition(p, axis);
    }
}

void ScrollRect::Refresh() {
    BindBars();
    if (!content.get())
        return;
    Clamp();
    const Rect view = viewRect();
    const Rect body = contentRect();
    if (Scrollbar* bar = horizontalScrollbar.get()) {
        bar->SetSize(body.width > 0 ? view.width / body.width : 1);
        // Set without notifying, or the bar's listener would scroll the view to the bar's own
        // rounded value: with 3 steps a position of 0.3 becomes 0.5 on the bar, and the content
        // would jump there.
        bar->SetValue(horizontalNormalizedPosition(), false);
    }
    if (Scrollbar* bar = verticalScrollbar.get()) {
        bar->SetSize(body.height > 0 ? view.height / body.height : 1);
        bar->SetValue(verticalNormalizedPosition(), false);
    }
    const Vec2 now = normalizedPosition();
    if (std::abs(now.x - lastReported_.x) > kTolerance ||
        std::abs(now.y - lastReported_.y) > kTolerance) {
        // The initial -1 marks that nothing was reported yet, so the first refresh records the
        // position without raising the event.
        const bool first = lastReported_.x < 0;
        // Stored before the event, so a listener that calls Refresh does not get the same position
        // again.
        lastReported_ = now;
        if (!first)
            onValueChanged.Invoke(now);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled())
        return;
    dragging_ = true;
    // From the press, so that the content stays under the finger past the drag threshold too.
    pointerStart_ = eventData.pressPosition;
    contentStart_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    if (!dragging_ || !c)
        return;
    // Measured from the start of the drag and not added up per event, so after a pull past the end
    // the content stays at the limit until the pointer has come back as far. At scale 2, 60 pixels
    // move it 30 units.
    const Vec2 moved = (eventData.position - pointerStart_) / c->canvasScale();
    if (horizontal)
        c->anchoredPosition.x = contentStart_.x + moved.x;
    if (vertical)
        c->anchoredPosition.y = contentStart_.y + moved.y;
    Clamp();
    Refresh();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled())
        return;
    Vec2 delta = eventData.scrollDelta;
    // A wheel on a list that scrolls one way only moves it that way.
    if (vertical && !horizontal) {
        // The stronger axis wins: on a vertical list a delta of (3, 1) scrolls by 3.
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    // Wheel up shows what lies above: the content moves down.
    MoveContent({delta.x * scrollSensitivity, -delta.y * scrollSensitivity});
    Refresh();
    eventData.Use();
}

void ScrollRect::BindBars() {
    auto bind = [this](ComponentRef<Scrollbar>& ref, BarBinding& bound, int axis) {
        Scrollbar* bar = ref.get();
        // Refresh calls this every frame, so an unchanged bar must return here or listeners would
        // pile up on it.
        if (bound.bar.get() == bar && (bar == nullptr || bound.listener != 0))
            return;
        if (Scrollbar* old = bound.bar.get())
            old->onValueChanged.RemoveListener(bound.listener);
        bound = {};
        if (!bar)
            return;
        bound.bar = bar->handle<Scrollbar>();
        // The listener captures this view, so it has to be removed before the view goes away.
        bound.listener = bar->onValueChanged.AddListener(
            [this, axis](float v) { SetNormalizedPosition(v, axis); });
    };
    bind(horizontalScrollbar, horizontalBar_, 0);
    bind(verticalScrollbar, verticalBar_, 1);
}

// Clears each binding as it goes, so running from both OnDisable and OnDestroy does no harm.
void ScrollRect::UnbindBars() {
    for (BarBinding* bound : {&horizontalBar_, &verticalBar_}) {
        if (Scrollbar* bar = bound->bar.get())
            bar->onValueChanged.RemoveListener(bound->listener);
        *bound = {};
    }
}

void ScrollRect::OnEnable() {
    BindBars();
}

void ScrollRect::OnDisable() {
    UnbindBars();
    dragging_ = false;
}

void ScrollRect::OnDestroy() {
    UnbindBars();
}

void ScrollRect::LateUpdate() {
    Refresh();
}

}  // namespace engine
