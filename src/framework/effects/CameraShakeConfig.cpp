/*
 * Computes a shake's offset at a given time from one oscillator per axis and a shared fade weight.
 * EvaluatePosition and EvaluateRotation sample their three oscillators, then scale the result by
 * EvaluateWeight and the caller's intensity. Nothing is stored between calls, so the caller keeps
 * the elapsed time and the random phase.
 */
#include "framework/effects/CameraShakeConfig.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Noise.h"

namespace framework {

namespace {

constexpr float kTwoPi = 6.2831855f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

bool Approximately(float a, float b) {
    // The tolerance is relative for large values but never drops below 1e-6, so values near zero
    // can still match.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace

float CameraShakeConfig::Oscilator::Evaluate(float time, float globalPhase) const {
    if (!enabled)
        return 0;
    // Axes with randomPhase share the one offset passed in, so they keep their phases relative to
    // each other.
    const float g = randomPhase ? globalPhase : 0.0f;
    float value = 0;
    switch (mode) {
        case OscilatorMode::Sin:
            // Speed 2 at time 0.125 is a quarter cycle, so with no phase the sine is 1.
            value = std::sin(g + phase + time * kTwoPi * speed);
            break;
        case OscilatorMode::Cos:
            value = std::cos(g + phase + time * kTwoPi * speed);
            break;
        case OscilatorMode::Perlin:
            value = engine::PerlinNoise(g + phase + speed * time, 0.5f);
            break;
    }
    value *= amplitude;
    // Applied after the amplitude, so the limits are in output units; the ends may be given in
    // either order.
    if (!Approximately(clamp.min, clamp.max))
        value = std::clamp(value, std::min(clamp.min, clamp.max), std::max(clamp.min, clamp.max));
    return value;
}

float CameraShakeConfig::EvaluateWeight(float t) const {
    // A fade of no length is a step, never a division by zero.
    const float fi = m_FadeInDuration;
    if (t <= fi)
        return fi > 0 ? Clamp01(t / fi) : 1.0f;
    if (t >= 0 && t <= fi + m_PlayDuration)
        return 1;
    const float fo = m_FadeOutDuration;
    return fo > 0 ? 1 - Clamp01((t - fi - m_PlayDuration) / fo) : 0.0f;
}

engine::Vec3 CameraShakeConfig::EvaluatePosition(float time, float intensity,
                                                 float globalPhase) const {
    const engine::Vec3 raw{m_PositionX.Evaluate(time, globalPhase),
                           m_PositionY.Evaluate(time, globalPhase),
                           m_PositionZ.Evaluate(time, globalPhase)};
    return raw * (EvaluateWeight(time) * intensity);
}

engine::Quat CameraShakeConfig::EvaluateRotation(float time, float intensity,
                                                 float globalPhase) const {
    const engine::Vec3 degrees{m_RotationX.Evaluate(time, globalPhase),
                               m_RotationY.Evaluate(time, globalPhase),
                               m_RotationZ.Evaluate(time, globalPhase)};
    // The angles are scaled before conversion, so a weight of 0 gives no rotation.
    return engine::QuatFromEuler(degrees * (EvaluateWeight(time) * intensity));
}

}  // namespace framework
