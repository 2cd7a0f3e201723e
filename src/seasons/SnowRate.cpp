/*
 * Computes the snow to emit from two sources that run side by side: a start burst that runs out
 * with time, and a rate that shaking raises and stillness lowers. Step advances both and returns
 * the larger, so shaking during the burst does not add to it.
 */
#include "seasons/SnowRate.h"

#include <algorithm>

namespace game {

SnowRate::SnowRate(const Tuning& tuning)
    : tuning_(tuning),
      startEmissionCounter_(tuning.startEmissionDuration + tuning.startEmissionFade) {}

float SnowRate::Step(float dt, float shakeDiff) {
    float burst = 0;
    if (startEmissionCounter_ > 0) {
        startEmissionCounter_ -= dt;
        burst = tuning_.startEmissionRateStart;
        // With the default 5 and 10 the counter starts at 15: the burst stays at 20 until 10 is
        // left, then falls evenly, to 10 when 5 is left.
        if (startEmissionCounter_ <= tuning_.startEmissionFade && tuning_.startEmissionFade > 0)
            burst *= std::max(startEmissionCounter_, 0.0f) / tuning_.startEmissionFade;
    }
    if (shakeDiff >= tuning_.minShakeDiff) {
        const float span = tuning_.maxShakeDiff - tuning_.minShakeDiff;
        // Equal thresholds make the ramp a step: a shake at or above them snows at full rate.
        const float ramp = span > 0 ? (shakeDiff - tuning_.minShakeDiff) / span : 1.0f;
        const float range = tuning_.maxEmissionRate - tuning_.minEmissionRate;
        emissionRate_ += span > 0 ? dt * range * ramp : range;
        // Lifts the first shake to at least the minimum rate. The inner max keeps the upper bound
        // from dropping below the lower one, which std::clamp requires.
        emissionRate_ = std::clamp(emissionRate_, tuning_.minEmissionRate,
                                   std::max(tuning_.minEmissionRate, tuning_.maxEmissionRate));
    } else {
        // The default maximum of 50 loses 16.5 per second, so full snow ends after about three
        // seconds.
        emissionRate_ = std::max(0.0f, emissionRate_ - tuning_.maxEmissionRate * 0.33f * dt);
    }
    return std::max(burst, emissionRate_);
}

}  // namespace game
