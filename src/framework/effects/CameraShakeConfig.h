#pragma once

// A short, faded oscillation of position and rotation for the camera shake layer of the same id:
// fade in, play, fade out, one oscillator per axis.
//
//   {"type": "CameraShakeConfig", "m_LayerId": "data/shake/main_camera.json",
//    "m_PlayDuration": 0.3, "m_PositionY": {"enabled": true, "amplitude": 0.05, "speed": 12,
//    "mode": "Sin", "randomPhase": true}}

#include <string_view>

#include "framework/effects/CameraShakeLayerId.h"
#include "framework/scenes/ValueTypes.h"
#include "platform/DataAsset.h"
#include "platform/Math.h"

namespace framework {

class CameraShakeConfig : public engine::DataAsset {
    ENGINE_DATA_ASSET(CameraShakeConfig)
  public:
    enum class OscilatorMode { Sin = 0, Cos = 1, Perlin = 2 };

    struct Oscilator {
        bool enabled = false;
        float phase = 0;  // radians for Sin and Cos, noise units for Perlin
        bool randomPhase = false;
        float amplitude = 0;
        float speed = 0;  // cycles a second for Sin and Cos, noise units a second for Perlin
        OscilatorMode mode = OscilatorMode::Sin;
        FloatRange clamp;  // not applied when min and max are about equal

        float Evaluate(float time, float globalPhase) const;

        template <class V>
        void Fields(V& v) {
            v("enabled", enabled);
            v("phase", phase);
            v("randomPhase", randomPhase);
            v("amplitude", amplitude);
            v("speed", speed);
            v("mode", mode);
            v("clamp", clamp);
        }
    };

    // 2 selects the unscaled clock; every other value the scaled one.
    static constexpr int k_UnscaledUpdateMode = 2;

    CameraShakeLayerId* layerId() const { return m_LayerId.get(); }
    int updateMode() const { return m_UpdateMode; }
    float fadeInDuration() const { return m_FadeInDuration; }
    float playDuration() const { return m_PlayDuration; }
    float fadeOutDuration() const { return m_FadeOutDuration; }
    float duration() const { return m_FadeInDuration + m_PlayDuration + m_FadeOutDuration; }
    const Oscilator& positionX() const { return m_PositionX; }
    const Oscilator& positionY() const { return m_PositionY; }
    const Oscilator& positionZ() const { return m_PositionZ; }
    const Oscilator& rotationX() const { return m_RotationX; }
    const Oscilator& rotationY() const { return m_RotationY; }
    const Oscilator& rotationZ() const { return m_RotationZ; }

    // 0..1 over the shake's life: fading in, 1 while it plays, fading out.
    float EvaluateWeight(float time) const;
    engine::Vec3 EvaluatePosition(float time, float intensity, float globalPhase) const;
    // Euler degrees composed Z, then X, then Y.
    engine::Quat EvaluateRotation(float time, float intensity, float globalPhase) const;

    // Authoring in code.
    void SetLayerId(std::shared_ptr<CameraShakeLayerId> id) { m_LayerId.Assign(std::move(id)); }
    void SetDurations(float fadeIn, float play, float fadeOut) {
        m_FadeInDuration = fadeIn;
        m_PlayDuration = play;
        m_FadeOutDuration = fadeOut;
    }
    void SetUpdateMode(int mode) { m_UpdateMode = mode; }
    void SetPosition(Oscilator x, Oscilator y, Oscilator z) {
        m_PositionX = x;
        m_PositionY = y;
        m_PositionZ = z;
    }
    void SetRotation(Oscilator x, Oscilator y, Oscilator z) {
        m_RotationX = x;
        m_RotationY = y;
        m_RotationZ = z;
    }

    template <class V>
    void Fields(V& v) {
        v("m_LayerId", m_LayerId);
        v("m_FadeInDuration", m_FadeInDuration);
        v("m_PlayDuration", m_PlayDuration);
        v("m_FadeOutDuration", m_FadeOutDuration);
        v("m_UpdateMode", m_UpdateMode);
        v("m_PositionX", m_PositionX);
        v("m_PositionY", m_PositionY);
        v("m_PositionZ", m_PositionZ);
        v("m_RotationX", m_RotationX);
        v("m_RotationY", m_RotationY);
        v("m_RotationZ", m_RotationZ);
    }

  private:
    engine::AssetRef<CameraShakeLayerId> m_LayerId;
    float m_FadeInDuration = 0.1f;
    float m_PlayDuration = 0.5f;
    float m_FadeOutDuration = 0.1f;
    int m_UpdateMode = 0;
    Oscilator m_PositionX, m_PositionY, m_PositionZ;
    Oscilator m_RotationX, m_RotationY, m_RotationZ;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::CameraShakeConfig::OscilatorMode> {
    static constexpr std::string_view names[] = {"Sin", "Cos", "Perlin"};
};
