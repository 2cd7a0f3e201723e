#pragma once

#include <cstdint>
#include <span>

#include "platform/image/DecodedImage.h"

namespace engine {

// Baseline and progressive JPEGs in grey or colour become RGBA with an opaque alpha. Truncated or
// damaged data, and CMYK pictures, are refused with a reason.
DecodedImage DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace engine
