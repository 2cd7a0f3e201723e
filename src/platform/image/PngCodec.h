#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/image/DecodedImage.h"

namespace engine {

DecodedImage DecodePng(std::span<const std::uint8_t> bytes);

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
