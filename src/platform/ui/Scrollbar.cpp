/*
 * Keeps a value and a handle size in 0..1 and shows them purely through the handle's anchors.
 * Pointer presses, drags and navigation steps are turned into a value and go through SetValue,
 * which limits it, snaps it, moves the handle and then notifies. SetValueFromPointer is the
 * inverse of UpdateHandle, so the two must keep the same geometry.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"

namespace engine {

void Scrollbar::SetValue(float value, bool notify) {
    if (!std::isfinite(value))
        return;
    float v = std::clamp(value, 0.0f, 1.0f);
    // Five steps have four gaps, so 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) /
            static_cast<float>(numberOfSteps - 1);
    const bool changed = v != value_;
    value_ = v;
    UpdateHandle();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    if (!std::isfinite(size))
        return;
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    RectTransform* handle = handleRect.get();
    if (!handle)
        return;
    const float shown = reversed() ? 1 - value_ : value_;
    // The handle travels only over the length it does not cover. Value 0.25 with size 0.2 spans
    // 0.2 to 0.4, and reversed it spans 0.6 to 0.8.
    const float low = shown * (1 - size_);
    const int axis = vertical() ? 1 : 0;
    handle->anchorMin[axis] = low;
    handle->anchorMax[axis] = low + size_;
    handle->anchorMin[1 - axis] = 0;
    handle->anchorMax[1 - axis] = 1;
}

void Scrollbar::SetValueFromPointer(Vec2 position) {
    RectTransform* handle = handleRect.get();
    const SceneObject* area =
        handle && handle->object().parent() ? handle->object().parent() : &object();
    const Rect track = ContentRectOf(*area);
    const int axis = vertical() ? 1 : 0;
    const float start = axis == 0 ? track.x : track.y;
    const float length = axis == 0 ? track.width : track.height;
    const float handleLength = length * size_;
    const float room = length - handleLength;
    // A handle as long as the track cannot move, and the division below would be by zero.
    if (room <= 0)
        return;
    const float centre = position[axis] - grabOffset_[axis];
    // On a 200 pixel track with size 0.2 the handle is 40 long and has 160 of room, so a centre at
    // 100 gives (100 - 20) / 160 = 0.5.
    const float shown = (centre - start - handleLength * 0.5f) / room;
    SetValue(reversed() ? 1 - shown : shown);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable())
        return;
    // Cleared first, so that an offset from an earlier grab does not shift a press on the bare
    // track.
    grabOffset_ = {0, 0};
    RectTransform* handle = handleRect.get();
    if (handle && ContentRectOf(handle->object()).Contains(eventData.position)) {
        // Grabbed the handle: keep the point under the finger where it is.
        grabOffset_ = eventData.position - ContentRectOf(handle->object()).center();
        return;
    }
    SetValueFromPointer(eventData.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

// Nothing to record here, as the grab offset is taken on the press.
void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (IsInteractable())
        SetValueFromPointer(eventData.position);
}

void Scrollbar::OnMove(AxisEventData& eventData) {
    const MoveDirection d = eventData.moveDir;
    const bool alongBar = vertical() ? (d == MoveDirection::Up || d == MoveDirection::Down)
                                     : (d == MoveDirection::Left || d == MoveDirection::Right);
    if (!IsInteractable() || !alongBar) {
        Selectable::OnMove(eventData);
        return;
    }
    // Steps along the bar move the handle the way the key points.
    const float toward = (d == MoveDirection::Right || d == MoveDirection::Up) ? 1.0f : -1.0f;
    // On a reversed bar the value runs against the handle: Up on a TopToBottom bar lowers the
    // value, which raises the handle.
    SetValue(value_ + toward * (reversed() ? -1.0f : 1.0f) * stepSize());
    // Used even when the value is already at its end, and the base class is not called, so a step
    // along the bar does not move the selection away.
    eventData.Use();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // Authored values may lie outside 0..1.
    size_ = std::isfinite(size_) ? std::clamp(size_, 0.0f, 1.0f) : 1.0f;
    value_ = std::isfinite(value_) ? std::clamp(value_, 0.0f, 1.0f) : 0.0f;
    UpdateHandle();
}

}  // namespace engine
