/*
 * Parses clip files into sorted curves and events, and samples those curves at a given time.
 * FromJson runs a ClipReader, which checks each value and feeds it to the same Add methods that
 * code can call directly. Those methods keep keys and events ordered by time, and sampling depends
 * on that order for its binary search. The first problem is logged and the whole clip is
 * discarded, so a half-read clip never reaches the caller.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Needs at least one key, sorted by time; with none, the last index would wrap around. For keys at
// 0, 1 and 3, time 2 gives index 2 and factor (2 - 1) / (3 - 1) = 0.5.
template <class Key>
std::pair<std::size_t, float> Bracket(const std::vector<Key>& keys, float time) {
    // Index of the key at or after `time` and the blend factor from the key before it.
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Key& k, float t) { return k.time < t; });
    std::size_t i = static_cast<std::size_t>(it - keys.begin());
    // At or before the first key there is no earlier key to blend from, so its value holds.
    if (i == 0)
        return {0, 1.0f};
    // Past the last key its value holds.
    if (i == keys.size())
        return {keys.size() - 1, 1.0f};
    float span = keys[i].time - keys[i - 1].time;
    // The search leaves the earlier key strictly before time and this one at or after it, so a
    // time exactly on a key gives factor 1 and that key's own value.
    float f = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
    return {i, f};
}

// Equal times keep the order they were added in, which lets two keys at one time form a jump:
// sampling at that time gives the first value, and just after it blending starts from the second.
template <class Key>
void InsertSorted(std::vector<Key>& keys, Key key) {
    auto it = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys.insert(it, key);
}

// Reads the clip file; the first problem found becomes the error text.
class ClipReader {
  public:
    // Only a view of the label is kept, so its text must outlive the reader.
    explicit ClipReader(std::string_view label) : label_(label) {}

    std::optional<AnimationClip> Read(std::string_view text) {
        // The last argument turns parse exceptions off; bad input comes back as a discarded value,
        // tested next.
        Json root = Json::parse(text.begin(), text.end(), nullptr, false);
        if (root.is_discarded())
            return Fail("", "is not valid JSON");
        if (!root.is_object())
            return Fail("", "must be an object");
        std::string name;
        if (root.contains("name")) {
            if (!root["name"].is_string())
                return Fail("name", "must be text");
            name = root["name"].get<std::string>();
        }
        float length = 0;
        // Number has already logged the reason, so failure only needs passing on.
        if (!Number(root, "length", "length", length, true))
            return std::nullopt;
        if (length < 0)
            return Fail("length", "must not be negative");
        WrapMode wrap = WrapMode::Once;
        if (root.contains("wrapMode")) {
            const Json& w = root["wrapMode"];
            // A value that is not text and an unknown name both become -1 and share one error. The
            // cast below relies on the EnumNames order matching the enum's values.
            int index = w.is_string() ? NameIndex<WrapMode>(w.get<std::string>()) : -1;
            if (index < 0)
                return Fail("wrapMode", "must be one of Once, Loop, PingPong, ClampForever");
            wrap = static_cast<WrapMode>(index);
        }
        AnimationClip clip(name, length, wrap);
        if (root.contains("curves") && !ReadCurves(root["curves"], clip))
            return std::nullopt;
        // Takes the length because event times are checked against it.
        if (root.contains("events") && !ReadEvents(root["events"], clip, length))
            return std::nullopt;
        // Unknown fields are refused, so a misspelled optional field is reported instead of
        // silently ignored. This comes last, after errors in the known fields.
        for (const auto& [key, value] : root.items())
            if (key != "name" && key != "length" && key != "wrapMode" && key != "curves" &&
                key != "events")
                return Fail(key, "is not a clip field");
        return clip;
    }

  private:
    template <class E>
    static int NameIndex(std::string_view name) {
        for (std::size_t i = 0; i < std::size(EnumNames<E>::names); ++i)
            if (EnumNames<E>::names[i] == name)
                return static_cast<int>(i);
        return -1;
    }

    // Returns nullopt so that Read can log and leave in one statement; the bool helpers ignore the
    // result and return false. With the label "walk", a missing length reads: animation clip walk:
    // 'length' is missing.
    std::nullopt_t Fail(std::string_view where, std::string_view what) {
        std::string line = "animation clip " + std::string(label_) + ": ";
        line += where.empty() ? std::string("the file") : "'" + std::string(where) + "'";
        line += " " + std::string(what);
        Log::Error(line);
        return std::nullopt;
    }

    // An absent optional number counts as success and leaves out at the caller's default; a
    // present one must be valid even when optional.
    bool Number(const Json& object, const char* key, const std::string& where, float& out,
                bool required) {
        if (!object.contains(key)) {
            if (required)
                Fail(where, "is missing");
            return !required;
        }
        const Json& v = object[key];
        // The type test must come first, because get<double> throws on a non-number. The range is
        // tested as double, before narrowing to float.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > 1e9) {
            Fail(where, "must be a finite number");
            return false;
        }
        out = v.get<float>();
        return true;
    }

    // On failure out may already hold some components, so callers must not use it.
    bool Vector(const Json& v, const std::string& where, Vec3& out) {
        if (!v.is_array() || v.size() != 3) {
            Fail(where, "must be an array of three numbers");
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<double>()) ||
                std::fabs(v[i].get<double>()) > 1e9) {
                Fail(where, "must be an array of three finite numbers");
                return false;
            }
            out[i] = v[i].get<float>();
        }
        return true;
    }

    // Keys go straight into the clip as they are read; after a failure Read drops the clip with
    // them. Entries sharing a path and property merge into one curve, and keys may be listed in
    // any time order.
    bool ReadCurves(const Json& curves, AnimationClip& clip) {
        if (!curves.is_array()) {
            Fail("curves", "must be an array");
            return false;
        }
        for (std::size_t c = 0; c < curves.size(); ++c) {
            const Json& curve = curves[c];
            std::string where = "curves[" + std::to_string(c) + "]";
            if (!curve.is_object()) {
                Fail(where, "must be an object");
                return false;
            }
            // Stays empty when the file gives no path, which is accepted.
            std::string path;
            if (curve.contains("path")) {
                if (!curve["path"].is_string()) {
                    Fail(where + ".path", "must be text");
                    return false;
                }
                path = curve["path"].get<std::string>();
            }
            int property = curve.contains("property") && curve["property"].is_string()
                               ? NameIndex<AnimatedProperty>(curve["property"].get<std::string>())
                               : -1;
            if (property < 0) {
                Fail(where + ".property", "must be position, rotation or scale");
                return false;
            }
            // At least one key is demanded, so each curve read from a file has something to
            // sample.
            if (!curve.contains("keys") || !curve["keys"].is_array() || curve["keys"].empty()) {
                Fail(where + ".keys", "must be a non-empty array");
                return false;
            }
            const Json& keys = curve["keys"];
            for (std::size_t k = 0; k < keys.size(); ++k) {
                std::string kw = where + ".keys[" + std::to_string(k) + "]";
                if (!keys[k].is_object()) {
                    Fail(kw, "must be an object");
                    return false;
                }
                float time = 0;
                Vec3 value{0, 0, 0};
                if (!Number(keys[k], "time", kw + ".time", time, true))
                    return false;
                if (!keys[k].contains("value")) {
                    Fail(kw + ".value", "is missing");
                    return false;
                }
                if (!Vector(keys[k]["value"], kw + ".value", value))
                    return false;
                switch (static_cast<AnimatedProperty>(property)) {
                    case AnimatedProperty::Position:
                        clip.AddPositionKey(path, time, value);
                        break;
                    case AnimatedProperty::Scale:
                        clip.AddScaleKey(path, time, value);
                        break;
                    case AnimatedProperty::Rotation:
                        // The file gives a rotation as three angles; it is stored as a quaternion
                        // so that sampling can use slerp.
                        clip.AddRotationKey(path, time, QuatFromEuler(value));
                        break;
                }
            }
        }
        return true;
    }

    // Each event is checked completely before it is added, and the first bad one ends the reading.
    bool ReadEvents(const Json& events, AnimationClip& clip, float length) {
        if (!events.is_array()) {
            Fail("events", "must be an array");
            return false;
        }
        for (std::size_t e = 0; e < events.size(); ++e) {
            const Json& ev = events[e];
            std::string where = "events[" + std::to_string(e) + "]";
            if (!ev.is_object()) {
                Fail(where, "must be an object");
                return false;
            }
            AnimationEventData data;
            if (!Number(ev, "time", where + ".time", data.time, true))
                return false;
            // Both ends are allowed: with a length of 2, an event at 2 is accepted and one at 2.01
            // is refused.
            if (data.time < 0 || data.time > length) {
                Fail(where + ".time", "must lie within the clip's length");
                return false;
            }
            if (!ev.contains("function") || !ev["function"].is_string() ||
                ev["function"].get<std::string>().empty()) {
                Fail(where + ".function", "must be a non-empty name");
                return false;
            }
            data.functionName = ev["function"].get<std::string>();
            if (ev.contains("string")) {
                if (!ev["string"].is_string()) {
                    Fail(where + ".string", "must be text");
                    return false;
                }
                data.stringParameter = ev["string"].get<std::string>();
            }
            if (!Number(ev, "float", where + ".float", data.floatParameter, false))
                return false;
            if (ev.contains("int")) {
                const Json& i = ev["int"];
                // A number written as 5.0 is refused, as it is not stored as an integer. The range
                // is compared as double before the narrowing below, so 2147483648 is reported
                // rather than wrapped.
                if (!i.is_number_integer() || i.get<double>() < -2147483648.0 ||
                    i.get<double>() > 2147483647.0) {
                    Fail(where + ".int", "must be a 32-bit integer");
                    return false;
                }
                data.intParameter = static_cast<int>(i.get<std::int64_t>());
            }
            if (ev.contains("object")) {
                if (!ev["object"].is_string()) {
                    Fail(where + ".object", "must be a path");
                    return false;
                }
                data.objectReferenceParameter = ev["object"].get<std::string>();
            }
            for (const auto& [key, value] : ev.items())
                if (key != "time" && key != "function" && key != "string" && key != "float" &&
                    key != "int" && key != "object") {
                    Fail(where + "." + key, "is not an event field");
                    return false;
                }
            clip.AddEvent(std::move(data));
        }
        return true;
    }

    std::string_view label_;
};

}  // namespace

// A curve without keys gives the zero vector, which also keeps Bracket from being called on an
// empty list.
Vec3 TransformCurve::SampleVector(float time) const {
    if (vectorKeys.empty())
        return Vec3(0, 0, 0);
    auto [i, f] = Bracket(vectorKeys, time);
    // Covers times on a key or outside the keys, and guards the i - 1 below. Otherwise, with x
    // going from 0 at time 0 to 4 at time 2, time 0.5 gives factor 0.25 and x = 1.
    if (f >= 1.0f || i == 0)
        return vectorKeys[i].value;
    return glm::mix(vectorKeys[i - 1].value, vectorKeys[i].value, f);
}

// Works like SampleVector, but an empty curve gives the identity rotation, and slerp turns at an
// even rate between the two keys.
Quat TransformCurve::SampleRotation(float time) const {
    if (rotationKeys.empty())
        return Quat(1, 0, 0, 0);
    auto [i, f] = Bracket(rotationKeys, time);
    if (f >= 1.0f || i == 0)
        return rotationKeys[i].value;
    return glm::slerp(rotationKeys[i - 1].value, rotationKeys[i].value, f);
}

// A negative length becomes 0 here, for clips built in code; the reader refuses one earlier with
// an error.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length < 0 ? 0 : length), wrapMode_(wrapMode) {}

std::optional<AnimationClip> AnimationClip::FromJson(std::string_view json,
                                                     std::string_view label) {
    return ClipReader(label).Read(json);
}

// Creates the curve on first use, so one path and property pair has a single curve when keys are
// added through these methods. The callers use the reference at once and do not keep it.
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

// Normalized on entry because slerp expects unit quaternions.
void AnimationClip::AddRotationKey(std::string_view path, float time, Quat value) {
    InsertSorted(CurveFor(path, AnimatedProperty::Rotation).rotationKeys,
                 QuatKey{time, glm::normalize(value)});
}

// Events at the same time stay in the order they were added. The position is found before the
// move, while event.time is still there to compare.
void AnimationClip::AddEvent(AnimationEventData event) {
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEventData& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

}  // namespace engine
