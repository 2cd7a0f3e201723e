#pragma once

// Optional values with defaults: a value record that holds a default given by the
// code and, when the author set one, a user value. Reading it gives the user value when set,
// else the default.
//
//   OptionalFloat m_FadeTime{0.5f};      // default 0.5 s
//   float t = m_FadeTime;                // the author's value, or 0.5

#include <utility>

#include "framework/scenes/ValueTypes.h"
#include "platform/Math.h"
#include "platform/Reflection.h"

namespace framework {

template <class T>
class Optional {
  public:
    Optional() = default;
    explicit Optional(T defaultValue) : m_DefaultValue(std::move(defaultValue)) {}

    // The user value when set, else the default.
    const T& value() const { return m_HasUserValue ? m_UserValue : m_DefaultValue; }
    operator const T&() const { return value(); }

    bool hasUserValue() const { return m_HasUserValue; }
    const T& userValue() const { return m_UserValue; }
    const T& defaultValue() const { return m_DefaultValue; }

    void SetDefault(T v) { m_DefaultValue = std::move(v); }
    void SetUserValue(T v) {
        m_UserValue = std::move(v);
        m_HasUserValue = true;
    }
    void ClearUserValue() { m_HasUserValue = false; }

    // The authored part: whether a user value is set, and the value. The default is the code's.
    template <class V>
    void Fields(V& v) {
        v("m_HasUserValue", m_HasUserValue);
        v("m_UserValue", m_UserValue);
    }

  private:
    bool m_HasUserValue = false;
    T m_UserValue{};
    T m_DefaultValue{};
};

using OptionalBool = Optional<bool>;
using OptionalInt = Optional<int>;
using OptionalFloat = Optional<float>;
using OptionalFloatRange = Optional<FloatRange>;
using OptionalColor = Optional<engine::Color>;
using OptionalVector2 = Optional<engine::Vec2>;
using OptionalVector3 = Optional<engine::Vec3>;
using OptionalVector4 = Optional<engine::Vec4>;
using OptionalRect = Optional<engine::Rect>;
// Scene objects and transforms are authored as object references.
using OptionalSceneObject = Optional<engine::ObjectRef>;
using OptionalTransform = Optional<engine::ObjectRef>;
// Sprites are authored as asset paths.
using OptionalSprite = Optional<engine::AssetPath>;
// Color32 has no authored form in the engine's field visitor; it is set from code.
using OptionalColor32 = Optional<Color32>;
// OptionalSoundCue is declared with the sound cue: Optional<SoundCue>.

}  // namespace framework
