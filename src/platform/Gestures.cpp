/*
 * Turns the frame's touches into gesture events for listeners on the recognizer's own object.
 * Recognizers join the current engine's GestureSystem when enabled and leave it when disabled;
 * Process hands the input to each one still registered and active. Drag keeps state from frame to
 * frame, while the others judge each touch from its phase, positions and duration alone.
 */
#include "platform/Gestures.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace engine {

// Uses TryCurrent because Current throws when there is no engine; the recognizer is then simply
// not registered.
void GestureRecognizer::OnEnable() {
    if (Engine* e = Engine::TryCurrent())
        e->gestures().Add(this);
}

void GestureRecognizer::OnDisable() {
    if (Engine* e = Engine::TryCurrent())
        e->gestures().Remove(this);
}

void GestureSystem::Add(GestureRecognizer* r) {
    if (std::find(recognizers_.begin(), recognizers_.end(), r) == recognizers_.end())
        recognizers_.push_back(r);
}

// Blanks the slot instead of erasing it, since Process may be running; the next Process drops the
// blanks.
void GestureSystem::Remove(GestureRecognizer* r) {
    auto it = std::find(recognizers_.begin(), recognizers_.end(), r);
    if (it != recognizers_.end())
        *it = nullptr;
}

void GestureSystem::Process(const Input& input) {
    std::erase(recognizers_, nullptr);
    if (input.touches().empty())
        return;
    // A listener may enable or disable recognizers; the walk uses a copy and skips removed ones.
    const auto snapshot = recognizers_;
    // The lookup comes before any use of r, because a listener may have removed it, or even
    // destroyed it, earlier in the walk. Recognizers added meanwhile wait for the next frame.
    for (GestureRecognizer* r : snapshot)
        if (std::find(recognizers_.begin(), recognizers_.end(), r) != recognizers_.end() &&
            r->isActiveAndEnabled())
            r->ProcessTouches(input);
}

void TapRecognizer::ProcessTouches(const Input& input) {
    for (const Touch& t : input.touches()) {
        if (t.phase != TouchPhase::Ended)
            continue;
        // Both limits are inclusive: with the defaults, a touch of 0.2 s that ends (15, 20) away
        // has moved exactly 25 pixels and is a tap.
        if (t.duration <= maxDuration && glm::length(t.position - t.startPosition) <= maxDistance)
            object().Notify<TapListener>([&](TapListener& l) {
                l.OnTap({t.position, t.fingerId});
            });
    }
}

void DragRecognizer::ProcessTouches(const Input& input) {
    // Follows the first finger that goes down and ignores the rest until that one is released or
    // lost.
    if (finger_ < 0) {
        for (const Touch& t : input.touches())
            if (t.phase == TouchPhase::Began) {
                finger_ = t.fingerId;
                dragging_ = false;
                start_ = last_ = t.startPosition;
                break;
            }
        if (finger_ < 0)
            return;
    }
    const Touch* t = input.FindTouch(finger_);
    if (!t) {
        finger_ = -1;
        dragging_ = false;
        return;
    }
    auto send = [&](GesturePhase phase) {
        // last_ begins at the start point, so the first event covers the whole way to the
        // threshold. From (100, 100) to (106, 108) is 10 pixels and sends Started with movement
        // (6, 8); going on to (110, 108) sends Updated with (4, 0).
        DragGesture d{phase, t->position, start_, t->position - last_, finger_};
        last_ = t->position;
        object().Notify<DragListener>([&](DragListener& l) { l.OnDrag(d); });
    };
    if (!dragging_ && glm::length(t->position - start_) >= minDistance) {
        dragging_ = true;
        send(GesturePhase::Started);
    } else if (dragging_ && t->position != last_ && t->phase != TouchPhase::Ended &&
               t->phase != TouchPhase::Canceled) {
        send(GesturePhase::Updated);
    }
    if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
        // A release that also crosses the threshold sends Started and then Ended with zero
        // movement. A finger that never crossed it sends nothing.
        if (dragging_)
            send(GesturePhase::Ended);
        finger_ = -1;
        dragging_ = false;
    }
}

void SwipeRecognizer::ProcessTouches(const Input& input) {
    for (const Touch& t : input.touches()) {
        if (t.phase != TouchPhase::Ended)
            continue;
        const Vec2 d = t.position - t.startPosition;
        const float distance = glm::length(d);
        // The floor avoids dividing by zero for a touch that ends at once; the maxDuration test
        // still uses the real duration.
        const float duration = std::max(t.duration, 1e-4f);
        const float velocity = distance / duration;
        if (distance < minDistance || velocity < minVelocity || t.duration > maxDuration)
            continue;
        SwipeDirection dir;
        if (std::abs(d.x) >= std::abs(d.y))
            dir = d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
        else
            dir = d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;  // touch space: y grows up
        SwipeGesture s{dir, t.startPosition, t.position, velocity, t.fingerId};
        object().Notify<SwipeListener>([&](SwipeListener& l) { l.OnSwipe(s); });
    }
}

void FingerDownRecognizer::ProcessTouches(const Input& input) {
    const auto& touches = input.touches();
    for (std::size_t i = 0; i < touches.size(); ++i)
        if (touches[i].phase == TouchPhase::Began) {
            // The index is the place in this frame's touch list, not the fingerId, so it need not
            // match the one in the later finger-up event.
            FingerEvent f{static_cast<int>(i), touches[i].position, 0};
            object().Notify<FingerDownListener>([&](FingerDownListener& l) { l.OnFingerDown(f); });
        }
}

void FingerUpRecognizer::ProcessTouches(const Input& input) {
    const auto& touches = input.touches();
    // A canceled touch counts as up here, unlike in the tap and swipe recognizers, so listeners
    // also hear of interrupted touches.
    for (std::size_t i = 0; i < touches.size(); ++i)
        if (touches[i].phase == TouchPhase::Ended || touches[i].phase == TouchPhase::Canceled) {
            FingerEvent f{static_cast<int>(i), touches[i].position, touches[i].duration};
            object().Notify<FingerUpListener>([&](FingerUpListener& l) { l.OnFingerUp(f); });
        }
}

}  // namespace engine
