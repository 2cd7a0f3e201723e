/*
 * Turns raw touches into drag events for one finger at a time; finger_ carries the state between
 * calls and is -1 while none is followed.
 */
#include "minigames/FingerTracker.h"

#include "platform/Input.h"

namespace game {

std::vector<engine::DragGesture> FingerTracker::Step(const engine::Input& input) {
    using engine::GesturePhase;
    std::vector<engine::DragGesture> events;
    if (finger_ < 0) {
        if (input.touches().empty())
            return events;
        const engine::Touch& first = input.touches().front();
        finger_ = first.fingerId;
        start_ = first.startPosition;
        last_ = first.position;
        events.push_back({GesturePhase::Started, first.position, start_, {0, 0}, finger_});
    }
    // A finger taken up just above passes through these checks too, so a touch already Ended gives
    // Started and Ended in one call.
    const engine::Touch* t = input.FindTouch(finger_);
    if (!t) {
        events.push_back({GesturePhase::Ended, last_, start_, {0, 0}, finger_});
        finger_ = -1;
        return events;
    }
    // The delta needs the old last_: from (10, 10) to (13, 10) it is (3, 0).
    if (t->position != last_) {
        events.push_back(
            {GesturePhase::Updated, t->position, start_, t->position - last_, finger_});
        last_ = t->position;
    }
    if (t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled) {
        events.push_back({GesturePhase::Ended, t->position, start_, {0, 0}, finger_});
        finger_ = -1;
    }
    return events;
}

}  // namespace game
