#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The outcome of decoding a picture: RGBA rows from the top, or why there are none.
struct DecodedImage {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes when ok
    std::string error;               // a human-readable reason when not ok
    explicit operator bool() const { return ok; }
};

// Pictures larger than this are refused before any pixel memory is taken, so that a damaged or
// hostile header cannot make the decoder allocate gigabytes.
inline constexpr int kMaxImageSide = 16384;
inline constexpr std::uint64_t kMaxImagePixels = 4096ull * 4096ull * 2;

// Empty when a picture of this size may be decoded, else the reason it may not.
std::string CheckImageSize(std::uint64_t width, std::uint64_t height);

enum class ImageFormat { Unknown, Png, Jpeg };

// The format named by the first bytes of the data (the signature), not by any file name.
ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes);

// Decodes a PNG or a JPEG, whichever the data is.
DecodedImage DecodeImage(std::span<const std::uint8_t> bytes);

}  // namespace engine
