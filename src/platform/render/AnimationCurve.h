#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/Reflection.h"

namespace engine {

// One key of a curve: a value at a time and the slopes on either side of it. An infinite
// tangent holds the value of the key on the left up to the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// What a curve does before its first and after its last key.
enum class CurveWrapMode { Clamp, Loop, PingPong };

template <>
struct EnumNames<CurveWrapMode> {
    static constexpr std::string_view names[] = {"Clamp", "Loop", "PingPong"};
};

// A value over time given by keys, evaluated with cubic Hermite segments between neighbouring
// keys. Keys are kept sorted by time.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1); a constant when the times are equal.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    // Flat tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 without keys, the key's value with one.
    float Evaluate(float time) const;

    // Inserts a key in time order; a key at the same time is replaced. Returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void RemoveKey(int index);
    // In time order.
    std::span<const Keyframe> keys() const {
        EnsureSorted();
        return keys_;
    }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys().size()); }
    // The time of the last key; 0 without keys.
    float duration() const { return keys().empty() ? 0.0f : keys().back().time; }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    // Authored as {"keys": [...], "preWrapMode": "Clamp", "postWrapMode": "Loop"}. Keys that
    // arrive out of order are sorted when the curve is first evaluated.
    template <class V>
    void Fields(V& v) {
        v("keys", keys_);
        v("preWrapMode", preWrapMode);
        v("postWrapMode", postWrapMode);
        sorted_ = false;
    }

  private:
    void EnsureSorted() const;
    float WrapTime(float time) const;
    static float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time);

    mutable std::vector<Keyframe> keys_;
    mutable bool sorted_ = true;
};

}  // namespace engine
