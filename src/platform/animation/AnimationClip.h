#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/Result.h"

namespace engine {

// What a clip does when its playhead reaches the end.
enum class WrapMode {
    Once,          // stops at the end; the last pose stays
    Loop,          // starts again from the beginning
    PingPong,      // plays backwards, then forwards again, and so on
    ClampForever,  // holds the last pose and counts as playing until stopped
};

template <>
struct EnumNames<WrapMode> {
    static constexpr std::string_view names[] = {"Once", "Loop", "PingPong", "ClampForever"};
};

// The transform property of a child object that a curve drives.
enum class AnimatedProperty { Position, Rotation, Scale };

template <>
struct EnumNames<AnimatedProperty> {
    static constexpr std::string_view names[] = {"position", "rotation", "scale"};
};

struct Vec3Key {
    float time = 0;
    Vec3 value{0, 0, 0};
};

struct QuatKey {
    float time = 0;
    Quat value{1, 0, 0, 0};
};

// Keys of one local transform property of the object at `path` below the animated object ("" is
// the animated object itself). Values between keys are interpolated linearly (rotations along
// the shorter arc); before the first and after the last key the end values hold.
struct TransformCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Vec3Key> vectorKeys;    // position and scale, sorted by time
    std::vector<QuatKey> rotationKeys;  // rotation, sorted by time

    Vec3 SampleVector(float time) const;
    Quat SampleRotation(float time) const;
    // The same, looking first at the key `hint` and the one after it (the key found the time
    // before, kept up to date), as a playhead moving on a little each frame finds its key there.
    Vec3 SampleVector(float time, std::size_t& hint) const;
    Quat SampleRotation(float time, std::size_t& hint) const;
};

struct ValueKey {
    float time = 0;
    std::array<float, 4> value{};  // the first `width` numbers of the curve count
};

// Keys of a value other than a placement on the object at `path` below the animated object: an
// authored field of one of its components (`component` the type name, `field` the field's name,
// "settings/intensity" for a field of a record; "enabled" is the component's enabled flag), or,
// with `component` empty and `field` "active", the object's active flag. Numbers are
// interpolated linearly; flags, integers and named values take the last key at or before the
// time (a flag is on from 0.5).
struct PropertyCurve {
    static constexpr std::string_view kActiveFlag = "active";

    std::string path;
    std::string component;
    std::string field;
    int width = 1;               // numbers per key, 1..4
    std::vector<ValueKey> keys;  // sorted by time

    bool isActiveFlag() const { return component.empty() && field == kActiveFlag; }
    std::array<float, 4> Sample(float time) const;
    std::array<float, 4> SampleStep(float time) const;
};

// The parameter an event carries; which one a receiver reads is part of its contract.
struct AnimationEventData {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    // A path below the data folder ("audio/dog/bark.wav") or of an object below the animated one.
    std::string objectReferenceParameter;
};

// A named, timed set of transform curves, property curves and events. Immutable once loaded; shared
// between the players that use it.
class AnimationClip {
  public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrapMode);

    // Parses the clip file format; `label` names the source in log lines. Bad data is rejected:
    // each problem is logged with its JSON path and the first one is the Error.
    static Result<AnimationClip> FromJson(std::string_view json, std::string_view label);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<TransformCurve>& curves() const { return curves_; }
    const std::vector<PropertyCurve>& propertyCurves() const { return propertyCurves_; }
    // Sorted by time; events at the same time keep their authored order.
    const std::vector<AnimationEventData>& events() const { return events_; }

    // Building in code (tests, tools). Keys and events are kept sorted.
    void AddPositionKey(std::string_view path, float time, Vec3 value);
    void AddScaleKey(std::string_view path, float time, Vec3 value);
    void AddRotationKey(std::string_view path, float time, Quat value);
    // A key of a component field (see PropertyCurve); 1 to 4 numbers, as many as the curve's
    // other keys.
    void AddPropertyKey(std::string_view path, std::string_view component, std::string_view field,
                        float time, std::span<const float> value);
    void AddActiveKey(std::string_view path, float time, bool active);
    void AddEvent(AnimationEventData event);
    void SetName(std::string name) { name_ = std::move(name); }

  private:
    TransformCurve& CurveFor(std::string_view path, AnimatedProperty property);

    std::string name_;
    float length_ = 0;
    WrapMode wrapMode_ = WrapMode::Once;
    std::vector<TransformCurve> curves_;
    std::vector<PropertyCurve> propertyCurves_;
    std::vector<AnimationEventData> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
