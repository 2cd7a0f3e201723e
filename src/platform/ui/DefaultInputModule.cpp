/*
 * Translates one frame of input into event system calls: navigation keys first, then touches, then
 * mouse hover and scroll. Touches are passed on by finger id, and the mouse hovers as pointer 0.
 * The last mouse position is kept between frames, so that hover is sent only on movement.
 */
#include "platform/ui/DefaultInputModule.h"

#include "platform/Input.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {

// Reports one direction per frame; if Left and Up go down together, Left wins because it is tested
// first.
MoveDirection NavigationKey(const Input& input) {
    if (input.GetKeyDown(Key::Left))
        return MoveDirection::Left;
    if (input.GetKeyDown(Key::Right))
        return MoveDirection::Right;
    if (input.GetKeyDown(Key::Up))
        return MoveDirection::Up;
    if (input.GetKeyDown(Key::Down))
        return MoveDirection::Down;
    return MoveDirection::None;
}

Vec2 VectorOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Down:
            return {0, -1};
        case MoveDirection::None:
            break;
    }
    return {0, 0};
}

}  // namespace

void DefaultInputModule::Process(EventSystem& events) {
    if (events.sendNavigationEvents) {
        const bool updateUsed = events.SendUpdateSelected();
        const MoveDirection move = NavigationKey(*input_);
        const bool submit = input_->GetKeyDown(Key::Return);
        const bool cancel = input_->GetKeyDown(Key::Escape);
        // Cancel is not among the keys that bring in a selection.
        if (!updateUsed && (move != MoveDirection::None || submit) && events.SelectFirstIfNone()) {
            // The key brought the selection in; it does not act on it as well.
        } else if (!updateUsed) {
            // Submit and cancel are sent only when SendMove() returns false, so one frame does not
            // both move and submit.
            if (!events.SendMove(move, VectorOf(move))) {
                if (submit)
                    events.SendSubmit();
                if (cancel)
                    events.SendCancel();
            }
        }
    }

    for (const Touch& touch : input_->touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                events.PointerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                events.PointerMove(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                events.PointerUp(touch.fingerId, touch.position);
                break;
        }
    }

    const Vec2 mouse = input_->mousePosition();
    // While finger 0 is down it owns pointer 0, so mouse hover stays out of its way.
    if (mouse != lastMouse_ && !input_->FindTouch(0))
        events.PointerHover(0, mouse);
    // Updated even when hover was held back, so movement made during a touch is not reported after
    // it ends.
    lastMouse_ = mouse;
    if (input_->mouseScrollDelta() != Vec2(0, 0))
        events.ProcessScroll(mouse, input_->mouseScrollDelta());
}

}  // namespace engine
