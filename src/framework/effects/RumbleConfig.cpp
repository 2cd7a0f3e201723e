/*
 * Turns a time into two motor strengths and tells how long the pattern lasts. Evaluate reads the
 * curves themselves, while duration reads cached copies of their keys, so the caches must be
 * refreshed after a curve changes, as loading and SetCurves do.
 */
#include "framework/effects/RumbleConfig.h"

#include <algorithm>

namespace framework {

// Curve A starts flat at zero and B follows it, so a config with no curves set is silent on both
// motors.
RumbleConfig::RumbleConfig() : m_CurveA(engine::AnimationCurve::Linear(0, 0, 1, 0)) {
    RefreshKeys();
}

void RumbleConfig::RefreshKeys() {
    const auto a = m_CurveA.keys();
    const auto b = m_CurveB.keys();
    m_KeysA.assign(a.begin(), a.end());
    m_KeysB.assign(b.begin(), b.end());
}

void RumbleConfig::SetCurves(CurveMode modeA, engine::AnimationCurve a, CurveMode modeB,
                             engine::AnimationCurve b) {
    m_CurveAMode = modeA;
    m_CurveA = std::move(a);
    m_CurveBMode = modeB;
    m_CurveB = std::move(b);
    RefreshKeys();
}

// The other curve is taken whatever the other motor's mode is: B can follow curve A even when A is
// Disabled. An empty curve counts as none.
const engine::AnimationCurve* RumbleConfig::CurveFor(CurveMode mode,
                                                     const engine::AnimationCurve& own,
                                                     const engine::AnimationCurve& other) const {
    const engine::AnimationCurve* curve = mode == CurveMode::Enabled         ? &own
                                          : mode == CurveMode::UseOtherCurve ? &other
                                                                             : nullptr;
    return curve != nullptr && curve->length() > 0 ? curve : nullptr;
}

const std::vector<engine::Keyframe>* RumbleConfig::KeysFor(
    CurveMode mode, const std::vector<engine::Keyframe>& own,
    const std::vector<engine::Keyframe>& other) const {
    return mode == CurveMode::Enabled ? &own : mode == CurveMode::UseOtherCurve ? &other : nullptr;
}

float RumbleConfig::duration() const {
    float longest = 0;
    // With last keys at 0.25 and 0.6 and both motors Enabled, the result is 0.6; with B on
    // UseOtherCurve it is 0.25.
    for (const auto* keys :
         {KeysFor(m_CurveAMode, m_KeysA, m_KeysB), KeysFor(m_CurveBMode, m_KeysB, m_KeysA)})
        if (keys != nullptr && !keys->empty())
            longest = std::max(longest, keys->back().time);
    return longest;
}

void RumbleConfig::Evaluate(float time, float& a, float& b) const {
    const engine::AnimationCurve* curveA = CurveFor(m_CurveAMode, m_CurveA, m_CurveB);
    const engine::AnimationCurve* curveB = CurveFor(m_CurveBMode, m_CurveB, m_CurveA);
    a = curveA ? curveA->Evaluate(time) : 0.0f;
    b = curveB ? curveB->Evaluate(time) : 0.0f;
}

}  // namespace framework
