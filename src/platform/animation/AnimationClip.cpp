/*
 * Parses animation clip JSON into key lists sorted by time and samples those lists. The record
 * types mirror the JSON: their Fields methods read the values and report problems, and after a
 * read without errors FromJson passes the keys and events to the clip's public Add methods. Those
 * find or create the curve and insert in time order, which the samplers' binary searches rely on.
 * Sampling finds the key at or after the time, works out a blend factor and mixes that key with
 * the one before it.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/JsonFields.h"

namespace engine {

namespace {

// Index of the first key at or after `time`.
template <class Key>
std::size_t KeyAtOrAfter(const std::vector<Key>& keys, float time) {
    // Of several keys at one time this finds the first; for a time past the last key it gives
    // keys.size().
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Key& k, float t) { return k.time < t; });
    return static_cast<std::size_t>(it - keys.begin());
}

// Tries the remembered index, then the one after it, and only then searches. The result equals
// that of the plain search whatever the hint held, so a stale hint costs time but not correctness.
template <class Key>
std::size_t KeyAtOrAfter(const std::vector<Key>& keys, float time, std::size_t& hint) {
    auto isIt = [&](std::size_t i) {
        // True where the search would land: key i, if there is one, is not before the time, and
        // key i - 1 is. With keys at 0, 1 and 2 and time 1.5 that is index 2 alone. The size check
        // comes first so that a hint from a longer list reads nothing past the end.
        return i <= keys.size() && (i == keys.size() || !(keys[i].time < time)) &&
               (i == 0 || keys[i - 1].time < time);
    };
    if (!isIt(hint)) {
        if (isIt(hint + 1))
            ++hint;
        else
            hint = KeyAtOrAfter(keys, time);
    }
    return hint;
}

// The key at or after `time` (index `i`) and the blend factor from the key before it.
template <class Key>
std::pair<std::size_t, float> Bracket(const std::vector<Key>& keys, std::size_t i, float time) {
    // A factor of 1 means key i alone, which holds the end values outside the keys. The list must
    // not be empty, or size() - 1 would wrap around; the samplers return early in that case.
    if (i == 0)
        return {0, 1.0f};
    if (i == keys.size())
        return {keys.size() - 1, 1.0f};
    // For keys at 1 and 3 and time 1.5, i is 1, the span is 2 and f is 0.25.
    float span = keys[i].time - keys[i - 1].time;
    float f = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
    return {i, f};
}

template <class Key>
std::pair<std::size_t, float> Bracket(const std::vector<Key>& keys, float time) {
    return Bracket(keys, KeyAtOrAfter(keys, time), time);
}

template <class Key>
void InsertSorted(std::vector<Key>& keys, Key key) {
    // A key goes after those of equal time. Two keys at one time make a jump: up to that time the
    // curve heads for the first, and beyond it the curve leaves from the second.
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

// One key of a transform curve. Rotations are three numbers here too: Euler angles that FromJson
// turns into a quaternion.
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

// A key of a property curve: one to four numbers.
struct ValueKeyRecord {
    float time = 0;
    std::vector<float> value;
    void Fields(FieldVisitor& v) {
        v.Require("time");
        v("time", time);
        CheckRange(v, "time", time);
        v.Require("value");
        v("value", value);
        if (value.empty() || value.size() > 4)
            v.Fail("value", "expected an array of 1 to 4 numbers");
        for (float f : value)
            CheckRange(v, "value", f);
    }
};

// A transform curve ("property": "position", "rotation" or "scale"), the object's active flag
// ("property": "active"), or a component's field ("component" and "field").
struct CurveRecord {
    // The order must match AnimatedProperty, as the index found here is cast to that enum.
    static constexpr std::string_view kTransformNames[] = {"position", "rotation", "scale"};

    std::string path;
    std::string property;
    std::string component;
    std::string field;
    std::vector<KeyRecord> keys;            // of a transform curve
    std::vector<ValueKeyRecord> valueKeys;  // of the others
    // Set only for position, rotation and scale; it decides which key list is filled and how
    // FromJson adds the keys.
    std::optional<AnimatedProperty> transform;

    void Fields(FieldVisitor& v) {
        v("path", path);
        // Either name alone marks a component curve, so a curve with just one of them is reported
        // for lacking the other.
        const bool ofField = v.Has("component") || v.Has("field");
        if (ofField) {
            v("component", component);
            v("field", field);
            if (component.empty())
                v.Fail("component", "must name a component type");
            if (field.empty())
                v.Fail("field", "must name a field of the component");
            if (v.Has("property"))
                v.Fail("property", "a curve of a component field has no property");
        } else {
            v.Require("property");
            v("property", property);
            for (std::size_t i = 0; i < std::size(kTransformNames); ++i)
                if (property == kTransformNames[i])
                    transform = static_cast<AnimatedProperty>(i);
            // The active flag is kept as a field with an empty component, the form
            // PropertyCurve::isActiveFlag looks for.
            if (!transform && property == PropertyCurve::kActiveFlag)
                field = property;
            else if (!transform && !property.empty())
                v.Fail("property", "unknown value '" + property + "'");
        }
        // Both kinds keep their keys under the same JSON name but in different shapes, so the
        // property has to be known before they are read.
        if (transform) {
            v("keys", keys);
            if (keys.empty())
                v.Fail("keys", "must be a non-empty array");
            return;
        }
        v("keys", valueKeys);
        if (valueKeys.empty())
            v.Fail("keys", "must be a non-empty array");
        // Blending pairs numbers by position, so the keys of a curve need equal counts. If the
        // first key has 3 numbers and the third has 1, the problem is reported at keys/2/value.
        for (std::size_t i = 1; i < valueKeys.size(); ++i)
            if (valueKeys[i].value.size() != valueKeys[0].value.size())
                v.Fail("keys/" + std::to_string(i) + "/value",
                       "must have as many numbers as the first key");
        if (!ofField && !valueKeys.empty() && valueKeys[0].value.size() != 1)
            v.Fail("keys/0/value", "the active flag takes one number, 0 or 1");
    }
};

// The time is only read here; ClipRecord checks it, as its limit is the clip's length.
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
            // Both ends are allowed: in a clip of length 2, events at 0 and 2 pass and one at 2.1
            // fails.
            const float t = events[i].data.time;
            if (t < 0 || t > length)
                v.Fail("events/" + std::to_string(i) + "/time",
                       "must lie within the clip's length");
        }
    }
};

}  // namespace

Vec3 TransformCurve::SampleVector(float time) const {
    std::size_t hint = 0;
    return SampleVector(time, hint);
}

// A curve without keys gives zero, whichever property it drives.
Vec3 TransformCurve::SampleVector(float time, std::size_t& hint) const {
    if (vectorKeys.empty())
        return Vec3(0, 0, 0);
    auto [i, f] = Bracket(vectorKeys, KeyAtOrAfter(vectorKeys, time, hint), time);
    // Covers times before the first key, on a key and after the last. Past this check i is at
    // least 1, so key i - 1 exists.
    if (f >= 1.0f || i == 0)
        return vectorKeys[i].value;
    return glm::mix(vectorKeys[i - 1].value, vectorKeys[i].value, f);
}

// Blends all four numbers whatever the curve's width; AddPropertyKey leaves those a key did not
// give at 0.
std::array<float, 4> PropertyCurve::Sample(float time) const {
    if (keys.empty())
        return {};
    auto [i, f] = Bracket(keys, time);
    if (f >= 1.0f || i == 0)
        return keys[i].value;
    std::array<float, 4> out{};
    for (std::size_t c = 0; c < out.size(); ++c)
        out[c] = keys[i - 1].value[c] + (keys[i].value[c] - keys[i - 1].value[c]) * f;
    return out;
}

// Takes a key's value without blending. With keys at 0 and 1, time 0.99 still gives the first and
// time 1 the second; a time before the first key gives the first key's value.
std::array<float, 4> PropertyCurve::SampleStep(float time) const {
    if (keys.empty())
        return {};
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const ValueKey& k) { return t < k.time; });
    return after == keys.begin() ? keys.front().value : std::prev(after)->value;
}

Quat TransformCurve::SampleRotation(float time) const {
    std::size_t hint = 0;
    return SampleRotation(time, hint);
}

// Works like SampleVector but blends with slerp, which expects unit quaternions; AddRotationKey
// normalizes its keys for that. Without keys the result is the identity.
Quat TransformCurve::SampleRotation(float time, std::size_t& hint) const {
    if (rotationKeys.empty())
        return Quat(1, 0, 0, 0);
    auto [i, f] = Bracket(rotationKeys, KeyAtOrAfter(rotationKeys, time, hint), time);
    if (f >= 1.0f || i == 0)
        return rotationKeys[i].value;
    return glm::slerp(rotationKeys[i - 1].value, rotationKeys[i].value, f);
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length < 0 ? 0 : length), wrapMode_(wrapMode) {}

// A failed read returns before a clip is built, so the caller gets a whole clip or an error.
// Curves with the same target end up merged, since each key looks up its curve anew.
Result<AnimationClip> AnimationClip::FromJson(std::string_view json, std::string_view label) {
    ClipRecord record;
    if (auto read = ReadJsonRecord(json, label, record); !read)
        return read.error();
    AnimationClip clip(record.name, record.length, record.wrapMode);
    for (const CurveRecord& curve : record.curves) {
        for (const ValueKeyRecord& key : curve.valueKeys)
            clip.AddPropertyKey(curve.path, curve.component, curve.field, key.time, key.value);
        if (!curve.transform)
            continue;
        for (const KeyRecord& key : curve.keys)
            switch (*curve.transform) {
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
    }
    for (EventRecord& event : record.events)
        clip.AddEvent(std::move(event.data));
    return clip;
}

// The reference points into curves_ and may dangle once another curve is added, so it has to be
// used at once, as the Add methods do.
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

// Path, component and field together identify the curve. Its first key creates it and fixes its
// width; numbers past the fourth are dropped, and an empty value adds nothing.
void AnimationClip::AddPropertyKey(std::string_view path, std::string_view component,
                                   std::string_view field, float time,
                                   std::span<const float> value) {
    if (value.empty())
        return;
    auto curve = std::find_if(propertyCurves_.begin(), propertyCurves_.end(), [&](const auto& c) {
        return c.path == path && c.component == component && c.field == field;
    });
    if (curve == propertyCurves_.end()) {
        curve = propertyCurves_.insert(propertyCurves_.end(), PropertyCurve{});
        curve->path = std::string(path);
        curve->component = std::string(component);
        curve->field = std::string(field);
        curve->width = static_cast<int>(std::min<std::size_t>(value.size(), 4));
    }
    ValueKey key{time, {}};
    std::copy_n(value.begin(), std::min<std::size_t>(value.size(), 4), key.value.begin());
    InsertSorted(curve->keys, key);
}

// Stored as 1 or 0 with no component, so the flag shares the storage and sorting of component
// fields.
void AnimationClip::AddActiveKey(std::string_view path, float time, bool active) {
    const float value[] = {active ? 1.0f : 0.0f};
    AddPropertyKey(path, {}, PropertyCurve::kActiveFlag, time, value);
}

void AnimationClip::AddEvent(AnimationEventData event) {
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEventData& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

}  // namespace engine
