#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// Reads the samples of a clip piece by piece, as 16-bit integers interleaved by channel, the way
// a sound device is fed: a long clip (music) need not be decoded whole. Any number of streams of
// one clip may be open at once; each keeps its own position.
class AudioStream {
  public:
    virtual ~AudioStream() = default;
    // Fills `out` from the current position with whole frames; returns the frames read, 0 at
    // the end of the clip.
    virtual std::size_t Read(std::span<std::int16_t> out) = 0;
    // Moves to sample frame `frame` (0 is the start); false when it lies outside the clip.
    virtual bool Seek(std::int64_t frame) = 0;
};

}  // namespace engine
