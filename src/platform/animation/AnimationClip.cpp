#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/JsonFields.h"

namespace engine {

namespace {

template <class Key>
std::pair<std::size_t, float> Bracket(const std::vector<Key>& keys, float time) {
    // Index of the key at or after `time` and the blend factor from the key before it.
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Key& k, float t) { return k.time < t; });
    std::size_t i = static_cast<std::size_t>(it - keys.begin());
    if (i == 0)
        return {0, 1.0f};
    if (i == keys.size())
        return {keys.size() - 1, 1.0f};
    float span = keys[i].time - keys[i - 1].time;
    float f = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
    return {i, f};
}

template <class Key>
void InsertSorted(std::vector<Key>& keys, Key key) {
    auto it = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys.insert(it, key);
}

// The clip file as authored; the checks beyond the kinds of values are in the Fields.
constexpr float kLargest = 1e9f;

void CheckRange(FieldVisitor& v, std::string_view name, float value) {
    if (std::fabs(value) > kLargest)
        v.Fail(name, "must lie within -1e9 and 1e9");
}

struct KeyRecord {
    float time = 0;
    Vec3 value{0, 0, 0};
    void Fields(FieldVisitor& v) {
        v.Require("time");
        v("time", time);
        CheckRange(v, "time", time);
        v.Require("value");
        v("value", value);
        for (int i = 0; i < 3; ++i)
            CheckRange(v, "value", value[i]);
    }
};

struct CurveRecord {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<KeyRecord> keys;
    void Fields(FieldVisitor& v) {
        v("path", path);
        v.Require("property");
        v("property", property);
        v("keys", keys);
        if (keys.empty())
            v.Fail("keys", "must be a non-empty array");
    }
};

struct EventRecord {
    AnimationEventData data;
    void Fields(FieldVisitor& v) {
        v.Require("time");
        v("time", data.time);
        v("function", data.functionName);
        if (data.functionName.empty())
            v.Fail("function", "must be a non-empty name");
        v("string", data.stringParameter);
        v("float", data.floatParameter);
        CheckRange(v, "float", data.floatParameter);
        v("int", data.intParameter);
        v("object", data.objectReferenceParameter);
    }
};

struct ClipRecord {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<CurveRecord> curves;
    std::vector<EventRecord> events;
    void Fields(FieldVisitor& v) {
        v("name", name);
        v.Require("length");
        v("length", length);
        CheckRange(v, "length", length);
        if (length < 0)
            v.Fail("length", "must not be negative");
        v("wrapMode", wrapMode);
        v("curves", curves);
        v("events", events);
        // The times are checked against the length once both are known.
        for (std::size_t i = 0; i < events.size(); ++i) {
            const float t = events[i].data.time;
            if (t < 0 || t > length)
                v.Fail("events/" + std::to_string(i) + "/time",
                       "must lie within the clip's length");
        }
    }
};

}  // namespace

Vec3 TransformCurve::SampleVector(float time) const {
    if (vectorKeys.empty())
        return Vec3(0, 0, 0);
    auto [i, f] = Bracket(vectorKeys, time);
    if (f >= 1.0f || i == 0)
        return vectorKeys[i].value;
    return glm::mix(vectorKeys[i - 1].value, vectorKeys[i].value, f);
}

Quat TransformCurve::SampleRotation(float time) const {
    if (rotationKeys.empty())
        return Quat(1, 0, 0, 0);
    auto [i, f] = Bracket(rotationKeys, time);
    if (f >= 1.0f || i == 0)
        return rotationKeys[i].value;
    return glm::slerp(rotationKeys[i - 1].value, rotationKeys[i].value, f);
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length < 0 ? 0 : length), wrapMode_(wrapMode) {}

Result<AnimationClip> AnimationClip::FromJson(std::string_view json, std::string_view label) {
    ClipRecord record;
    if (auto read = ReadJsonRecord(json, label, record); !read)
        return read.error();
    AnimationClip clip(record.name, record.length, record.wrapMode);
    for (const CurveRecord& curve : record.curves)
        for (const KeyRecord& key : curve.keys)
            switch (curve.property) {
                case AnimatedProperty::Position:
                    clip.AddPositionKey(curve.path, key.time, key.value);
                    break;
                case AnimatedProperty::Scale:
                    clip.AddScaleKey(curve.path, key.time, key.value);
                    break;
                case AnimatedProperty::Rotation:
                    clip.AddRotationKey(curve.path, key.time, QuatFromEuler(key.value));
                    break;
            }
    for (EventRecord& event : record.events)
        clip.AddEvent(std::move(event.data));
    return clip;
}

TransformCurve& AnimationClip::CurveFor(std::string_view path, AnimatedProperty property) {
    for (TransformCurve& c : curves_)
        if (c.path == path && c.property == property)
            return c;
    TransformCurve& c = curves_.emplace_back();
    c.path = std::string(path);
    c.property = property;
    return c;
}

void AnimationClip::AddPositionKey(std::string_view path, float time, Vec3 value) {
    InsertSorted(CurveFor(path, AnimatedProperty::Position).vectorKeys, Vec3Key{time, value});
}

void AnimationClip::AddScaleKey(std::string_view path, float time, Vec3 value) {
    InsertSorted(CurveFor(path, AnimatedProperty::Scale).vectorKeys, Vec3Key{time, value});
}

void AnimationClip::AddRotationKey(std::string_view path, float time, Quat value) {
    InsertSorted(CurveFor(path, AnimatedProperty::Rotation).rotationKeys,
                 QuatKey{time, glm::normalize(value)});
}

void AnimationClip::AddEvent(AnimationEventData event) {
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEventData& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

}  // namespace engine
