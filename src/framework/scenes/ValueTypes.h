#pragma once

// Small value records shared by the framework: FloatRange (Overview, "Shared types") and
// Color32.

#include <cstdint>

#include "platform/Math.h"

namespace engine {
class Random;
}

namespace framework {

// A range of floats, used by sounds, effects, tasks and shakes.
struct FloatRange {
    float min = 0;
    float max = 0;

    // `min` when min >= max, else a uniform value in [min, max]. Without a random source the
    // running engine's is used.
    float Random() const;
    float Random(engine::Random& random) const;
    // `min` (truncated) when min >= max, else a uniform integer in [min, max).
    int RandomInt() const;
    int RandomInt(engine::Random& random) const;
    // min + a ping-pong of t over max - min when min < max; max + a ping-pong over min - max when
    // min > max; min when they are equal.
    float PingPong(float t) const;

    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
    }
    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

// A colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace framework
