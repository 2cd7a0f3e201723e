/*
 * Computes repeatable gradient noise on a grid of whole-number cells. PerlinNoise finds the cell
 * of its input, hashes the four corners through a fixed table to pick a gradient for each, and
 * blends their contributions with smoothed weights. Nothing is stored between calls, and the table
 * is a compile-time constant, so the result depends on the input alone.
 */
#include "platform/render/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// A fixed shuffle of 0..255, made at compile time; the lattice gradients are picked through it.
constexpr std::array<std::uint8_t, 256> MakeShuffle() {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // Changing this start value or the step below reorders the table and so changes the noise
    // everywhere.
    std::uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken. Since j is at most i, entries already placed are not
        // moved again.
        const auto j = static_cast<std::size_t>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t swap = table[static_cast<std::size_t>(i)];
        table[static_cast<std::size_t>(i)] = table[j];
        table[j] = swap;
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kShuffle = MakeShuffle();

int Hash(int x, int y) {
    // The casts wrap both lookups at 256, so corner 256 reads the same entry as corner 0 and the
    // pattern joins up without a seam.
    return kShuffle[static_cast<std::uint8_t>(kShuffle[static_cast<std::uint8_t>(x)] + y)];
}

// Dot product of the offset with one of eight gradient directions.
float Gradient(int hash, float dx, float dy) {
    switch (hash & 7) {
        case 0:
            return dx + dy;
        case 1:
            return -dx + dy;
        case 2:
            return dx - dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx;
        case 5:
            return -dx;
        case 6:
            return dy;
        default:
            return -dy;
    }
}

float Fade(float t) {
    // Runs from 0 to 1 with zero slope and zero curvature at both ends, which hides the borders
    // between cells; t = 0.5 gives 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The lattice repeats every 256 cells; wrapping keeps huge inputs well defined.
    const int ix = static_cast<int>(std::fmod(fx, 256.0f) + 256.0f) & 255;
    // Adding 256 makes negative cells positive: -3 becomes 253, while 5 becomes 261 and the mask
    // brings it back to 5.
    const int iy = static_cast<int>(std::fmod(fy, 256.0f) + 256.0f) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    // Each corner gets the offset measured from itself. On whole coordinates dx, dy and both
    // weights are 0, so only n00 counts and it is 0, giving 0.5.
    const float n00 = Gradient(Hash(ix, iy), dx, dy);
    const float n10 = Gradient(Hash(ix + 1, iy), dx - 1, dy);
    const float n01 = Gradient(Hash(ix, iy + 1), dx, dy - 1);
    const float n11 = Gradient(Hash(ix + 1, iy + 1), dx - 1, dy - 1);
    const float n = Lerp(Lerp(n00, n10, u), Lerp(n01, n11, u), v);
    // With these gradients |n| stays below 1; map to [0, 1].
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

float PerlinNoise(float x) {
    return PerlinNoise(x, 0.0f);
}

}  // namespace engine
