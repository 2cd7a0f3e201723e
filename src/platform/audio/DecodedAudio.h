#pragma once

#include <vector>

namespace engine {

// Samples as the readers deliver them: floats in [-1, 1], interleaved by channel.
struct DecodedAudio {
    int frequency = 0;
    int channels = 0;
    std::vector<float> samples;
};

}  // namespace engine
