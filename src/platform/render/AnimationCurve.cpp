/*
 * Evaluates a value over time from keys. Each way of setting keys marks them unsorted, and
 * EnsureSorted puts them in order before they are read. Evaluate then folds the time into the key
 * range with WrapTime, finds the two keys around it and blends them in EvaluateSegment.
 */
#include "platform/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1)
        return AnimationCurve({Keyframe{t0, v1, 0, 0}});
    // Using the slope for both inner tangents makes the cubic a straight line. From (0, 0) to (2,
    // 4) the slope is 2; at time 1 the tangent terms are 0.5 and -0.5 and cancel, leaving 2.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return Linear(t0, value, t1, value);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1)
        return AnimationCurve({Keyframe{t0, v1, 0, 0}});
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    sorted_ = false;
    EnsureSorted();
}

void AnimationCurve::EnsureSorted() const {
    if (sorted_)
        return;
    // Keys with a time that is not a number cannot be placed; they are dropped.
    std::erase_if(keys_, [](const Keyframe& k) { return std::isnan(k.time); });
    // NaN times must be gone by now, as they would break the ordering the sort relies on. Being
    // stable, it keeps keys of equal time in their given order, and Evaluate takes the last of
    // them at that time.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    sorted_ = true;
}

int AnimationCurve::AddKey(Keyframe key) {
    EnsureSorted();
    if (std::isnan(key.time))
        return -1;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    EnsureSorted();
    if (index >= 0 && index < static_cast<int>(keys_.size()))
        keys_.erase(keys_.begin() + index);
}

// Needs at least one key. Times inside the range use postWrapMode too, so with Loop the last key's
// exact time already wraps to the start.
float AnimationCurve::WrapTime(float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    const CurveWrapMode mode = time < start ? preWrapMode : postWrapMode;
    if (span <= 0 || mode == CurveWrapMode::Clamp)
        return std::clamp(time, start, end);
    // PingPong has a period of two spans, there and back. With keys from 0 to 2, time 3 gives
    // offset 3, folded to 4 - 3 = 1. With Loop, time -0.5 gives -0.5, and adding the span makes it
    // 1.5.
    float offset = std::fmod(time - start, mode == CurveWrapMode::Loop ? span : 2 * span);
    if (offset < 0)
        offset += mode == CurveWrapMode::Loop ? span : 2 * span;
    if (mode == CurveWrapMode::PingPong && offset > span)
        offset = 2 * span - offset;
    return start + offset;
}

float AnimationCurve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0)
        return b.value;
    // An infinite tangent times a zero weight would give NaN, so a step is handled before the
    // polynomial.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    EnsureSorted();
    if (keys_.empty())
        return 0;
    if (keys_.size() == 1 || std::isnan(time))
        return keys_.front().value;
    const float t = WrapTime(time);
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float value, const Keyframe& k) { return value < k.time; });
    if (next == keys_.begin())
        return keys_.front().value;
    if (next == keys_.end())
        return keys_.back().value;
    return EvaluateSegment(*(next - 1), *next, t);
}

}  // namespace engine
