#pragma once

// Two vibration curves over seconds, one per gamepad motor (A and B). A motor follows its own
// curve, the other motor's curve, or nothing; by default both follow curve A.
//
//   {"type": "RumbleConfig", "m_CurveA": {"keys": [{"time": 0, "value": 0.8},
//                                                   {"time": 0.25, "value": 0}]}}

#include <string_view>
#include <vector>

#include "platform/DataAsset.h"
#include "platform/render/AnimationCurve.h"

namespace framework {

enum class RumbleUpdateMode { Normal = 0, UnscaledTime = 2 };

class RumbleConfig : public engine::DataAsset {
    ENGINE_DATA_ASSET(RumbleConfig)
  public:
    enum class CurveMode { Disabled = 0, Enabled = 1, UseOtherCurve = 2 };

    RumbleConfig();

    RumbleUpdateMode updateMode() const { return m_UpdateMode; }
    bool is3D() const { return m_Is3D; }
    float minDistance() const { return m_MinDistance; }
    float maxDistance() const { return m_MaxDistance; }
    // The last key time of the curves the motors use; 0 when they use none.
    float duration() const;
    // The two motor strengths at `time`.
    void Evaluate(float time, float& a, float& b) const;

    // Authoring in code; the key caches follow.
    void SetCurves(CurveMode modeA, engine::AnimationCurve a, CurveMode modeB,
                   engine::AnimationCurve b);
    void SetUpdateMode(RumbleUpdateMode mode) { m_UpdateMode = mode; }
    void SetDistances(float minDistance, float maxDistance) {
        m_MinDistance = minDistance;
        m_MaxDistance = maxDistance;
    }

    template <class V>
    void Fields(V& v) {
        v("m_UpdateMode", m_UpdateMode);
        v("m_CurveAMode", m_CurveAMode);
        v("m_CurveA", m_CurveA);
        v("m_CurveBMode", m_CurveBMode);
        v("m_CurveB", m_CurveB);
        v("m_Is3D", m_Is3D);
        v("m_MinDistance", m_MinDistance);
        v("m_MaxDistance", m_MaxDistance);
    }

  protected:
    void OnLoaded() override { RefreshKeys(); }

  private:
    void RefreshKeys();
    // The curve a motor in `mode` follows (its own or the other), or null.
    const engine::AnimationCurve* CurveFor(CurveMode mode, const engine::AnimationCurve& own,
                                           const engine::AnimationCurve& other) const;
    const std::vector<engine::Keyframe>* KeysFor(CurveMode mode,
                                                 const std::vector<engine::Keyframe>& own,
                                                 const std::vector<engine::Keyframe>& other) const;

    RumbleUpdateMode m_UpdateMode = RumbleUpdateMode::Normal;
    CurveMode m_CurveAMode = CurveMode::Enabled;
    engine::AnimationCurve m_CurveA;
    CurveMode m_CurveBMode = CurveMode::UseOtherCurve;
    engine::AnimationCurve m_CurveB;  // no keys: missing
    bool m_Is3D = true;
    float m_MinDistance = 0;
    float m_MaxDistance = 10;
    std::vector<engine::Keyframe> m_KeysA;
    std::vector<engine::Keyframe> m_KeysB;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::RumbleUpdateMode> {
    static constexpr std::string_view names[] = {"Normal", "", "UnscaledTime"};
};

template <>
struct engine::EnumNames<framework::RumbleConfig::CurveMode> {
    static constexpr std::string_view names[] = {"Disabled", "Enabled", "UseOtherCurve"};
};
