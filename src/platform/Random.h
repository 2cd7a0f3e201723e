#pragma once

#include <cstdint>

namespace engine {

// The engine's one random source. Deterministic for a seed on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // Integer in [a, b); a when b <= a.
    int Range(int a, int b);
    // Float in [a, b] (inclusive); a when b <= a.
    float Range(float a, float b);
    // Float in [0, 1].
    float Value();
    std::uint64_t NextBits();

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace engine
