/*
 * Expands one 64-bit seed into four state words and draws integers and floats from that single
 * stream. Each draw advances the state, so results depend on the order of calls. Both Range
 * overloads return early without drawing when b <= a.
 */
#include "platform/Random.h"

namespace engine {

namespace {
// Advances x through the reference, which gives Seed a different word on each pass.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 63, since shifting by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& s : state_)
        s = SplitMix(seed);
}

std::uint64_t Random::NextBits() {
    // xoshiro256**
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a)
        return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection sampling keeps the draw uniform for every span.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // With span 10, limit is a multiple of 10, so each remainder is equally likely.
    std::uint64_t bits;
    do {
        bits = NextBits();
    } while (bits >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(bits % span));
}

float Random::Value() {
    // 24 bits give every float step in [0, 1], both ends included.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    if (b <= a)
        return a;
    const float v = a + (b - a) * Value();
    // Rounding in the sum could land just above b.
    return v > b ? b : v;
}

}  // namespace engine
