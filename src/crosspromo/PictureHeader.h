#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace game::CrossPromo {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size a PNG or JPEG file states in its header, read without decoding anything; none when
// the bytes are neither or the header is cut short.
std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes);

}  // namespace game::CrossPromo
