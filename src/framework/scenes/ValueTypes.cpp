/*
 * Draws random values from a float range and bounces a value back and forth inside it. The
 * overloads without a generator pass the running engine's one to those that do the work.
 */
#include "framework/scenes/ValueTypes.h"

#include <cmath>

#include "framework/EngineAccess.h"
#include "platform/Random.h"

namespace framework {

float FloatRange::Random() const {
    return Random(CurrentRandom());
}

float FloatRange::Random(engine::Random& random) const {
    if (min >= max) {
        return min;
    }
    return random.Range(min, max);
}

int FloatRange::RandomInt() const {
    return RandomInt(CurrentRandom());
}

int FloatRange::RandomInt(engine::Random& random) const {
    if (min >= max) {
        return static_cast<int>(min);
    }
    // Both bounds are truncated first: 1.5 to 4.9 draws from 1 to 4, with 4 excluded.
    return random.Range(static_cast<int>(min), static_cast<int>(max));
}

namespace {

// Unity's Mathf.PingPong: t bounced between 0 and length.
float PingPongOf(float t, float length) {
    // Needs length > 0, which PingPong() ensures by handling equal bounds itself. For t = 5 and
    // length = 3, repeated is 5 and the result is 3 - |5 - 3| = 1.
    const float twice = length * 2;
    float repeated = t - std::floor(t / twice) * twice;
    // Rounding in the division can push the remainder slightly outside 0 to twice.
    if (repeated < 0) {
        repeated = 0;
    } else if (repeated > twice) {
        repeated = twice;
    }
    return length - std::fabs(repeated - length);
}

}  // namespace

float FloatRange::PingPong(float t) const {
    if (min < max) {
        return min + PingPongOf(t, max - min);
    }
    if (min > max) {
        return max + PingPongOf(t, min - max);
    }
    return min;
}

}  // namespace framework
