/*
 * Matches the pointer's release to the button it went down on, although buttons are known only as
 * rectangles passed in again each frame. BeginFrame stores the pointer, Track collects candidates
 * while buttons are drawn, and EndFrame arms the winner, so they must run in that order.
 */
#include "platform/gui/ButtonPressTracker.h"

#include "platform/Input.h"

namespace engine {

GuiPointer GuiPointer::FromInput(const Input& input) {
    GuiPointer p;
    const Touch* touch = input.FindTouch(0);
    if (!touch)
        return p;
    p.wentDown = touch->phase == TouchPhase::Began;
    p.wentUp = touch->phase == TouchPhase::Ended;
    p.canceled = touch->phase == TouchPhase::Canceled;
    p.downPosition = input.TouchToWindow(touch->startPosition);
    p.position = input.TouchToWindow(touch->position);
    return p;
}

void ButtonPressTracker::BeginFrame(const GuiPointer& pointer) {
    pointer_ = pointer;
    frontmost_.reset();
    delivered_ = false;
}

bool ButtonPressTracker::Track(const Rect& rect, int depth) {
    if (pointer_.wentDown && rect.Contains(pointer_.downPosition) &&
        (!frontmost_ || depth <= frontmost_->depth))
        frontmost_ = Candidate{rect, depth};
    // `delivered_` keeps a second button with an equal rectangle from reporting the same press.
    if (pointer_.wentUp && !delivered_ && armed_ && *armed_ == rect &&
        rect.Contains(pointer_.position)) {
        delivered_ = true;
        return true;
    }
    return false;
}

void ButtonPressTracker::EndFrame() {
    if (pointer_.wentDown) {
        // Arming waits until here because a later Track call may still bring a button further in
        // front.
        armed_.reset();
        if (frontmost_)
            armed_ = frontmost_->rect;
    } else if (pointer_.wentUp || pointer_.canceled) {
        armed_.reset();
    }
    frontmost_.reset();
    pointer_ = {};
}

}  // namespace engine
