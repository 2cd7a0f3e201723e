#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/image/DecodedImage.h"

namespace engine {

DecodedImage DecodePng(std::span<const std::uint8_t> bytes);

// Checks a PNG's structure without decoding it: the signature, a header of an allowed size first,
// every chunk whole with its checksum right, picture data, and the end chunk last. The result
// carries the size and no pixels. Cut-off and damaged files fail here; only a compressed stream
// made wrong before its checksums were computed is left for the decoder to find.
DecodedImage CheckPng(std::span<const std::uint8_t> bytes);

// Which channels a PNG keeps: a photo of the screen has no transparency and is written as RGB.
enum class PngChannels { Rgba, Rgb };

struct EncodedPng {
    bool ok = false;
    std::string bytes;  // the PNG file when ok
    std::string error;
    explicit operator bool() const { return ok; }
};

// Encodes RGBA rows from the top (width * height * 4 bytes).
EncodedPng EncodePng(int width, int height, std::span<const std::uint8_t> rgba,
                     PngChannels channels = PngChannels::Rgba);

}  // namespace engine
