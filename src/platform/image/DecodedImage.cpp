/*
 * Chooses a decoder from the leading bytes of the data and holds the size limits for pictures. The
 * signature alone decides, and data that matches neither signature comes back as a failed result
 * with a reason.
 */
#include "platform/image/DecodedImage.h"

#include <algorithm>
#include <array>

#include "platform/image/JpegDecoder.h"
#include "platform/image/PngCodec.h"

namespace engine {

std::string CheckImageSize(std::uint64_t width, std::uint64_t height) {
    if (width == 0 || height == 0)
        return "the picture has no pixels (" + std::to_string(width) + " x " +
               std::to_string(height) + ")";
    // The sides are tested first, so the product is only computed for values up to 16384 and
    // cannot overflow. 8192 x 4096 is exactly the pixel limit and passes; 8192 x 4097 is refused.
    if (width > kMaxImageSide || height > kMaxImageSide || width * height > kMaxImagePixels)
        return "the picture is too large (" + std::to_string(width) + " x " +
               std::to_string(height) + ")";
    return {};
}

ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length test must come first, because std::equal reads eight bytes from the data.
    if (bytes.size() >= kPng.size() && std::equal(kPng.begin(), kPng.end(), bytes.begin()))
        return ImageFormat::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes) {
    switch (SniffImageFormat(bytes)) {
        case ImageFormat::Png:
            return DecodePng(bytes);
        case ImageFormat::Jpeg:
            return DecodeJpeg(bytes);
        case ImageFormat::Unknown:
            break;
    }
    DecodedImage result;
    result.error = bytes.empty() ? "no picture data" : "not a PNG or JPEG picture";
    return result;
}

}  // namespace engine
