#pragma once

namespace engine {

// Smooth gradient noise, the same for the same input on every run and platform. The values
// lie in [0, 1] and are exactly 0.5 on whole-number coordinates; neighbouring inputs give
// neighbouring values, which is what camera shakes and wobbles need.
float PerlinNoise(float x, float y);
float PerlinNoise(float x);

}  // namespace engine
