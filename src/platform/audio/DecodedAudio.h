#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Samples as the readers deliver them: floats in [-1, 1], interleaved by channel.
struct DecodedAudio {
    int frequency = 0;
    int channels = 0;
    std::vector<float> samples;
    std::size_t frames = 0;  // sample frames in the file; `samples` may hold none of them
};

}  // namespace engine
