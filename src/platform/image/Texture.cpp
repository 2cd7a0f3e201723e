/*
 * Keeps a picture as raw RGBA bytes or as the PNG file it came from, and goes from file to bytes
 * when the pixels are first asked for. Assign, Resize and AssignEncoded replace one buffer, free
 * the other and raise the revision. Decoding and releasing leave the revision as it is, so neither
 * passes for a new picture.
 */
#include "platform/image/Texture.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/image/PngCodec.h"

namespace engine {

Texture::Texture(std::string name, int width, int height) : name_(std::move(name)) {
    Resize(width, height);
}

void Texture::Assign(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Short data is filled up with zeros and long data is cut, so PixelAt can trust the size.
    rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    pixels_ = std::move(rgba);
    // Swapping with an empty vector frees the memory, which clear() need not do.
    std::vector<std::uint8_t>().swap(encoded_);
    ++revision_;
}

void Texture::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    std::vector<std::uint8_t>().swap(encoded_);
    ++revision_;
}

void Texture::AssignEncoded(int width, int height, std::vector<std::uint8_t> png,
                            std::string source) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    std::vector<std::uint8_t>().swap(pixels_);
    encoded_ = std::move(png);
    source_ = std::move(source);
    ++revision_;
}

void Texture::Decode() const {
    if (encoded_.empty())
        return;
    DecodedImage image = DecodePng(encoded_);
    // Dropped before the result is judged, so a failed decode is logged once and not tried again.
    std::vector<std::uint8_t>().swap(encoded_);
    if (!image || image.width != width_ || image.height != height_) {
        Log::Error("Cannot decode the picture '" + source_ +
                   "': " + (image ? std::string("its size changed") : image.error));
        return;
    }
    pixels_ = std::move(image.rgba);
}

void Texture::ReleasePixels() {
    std::vector<std::uint8_t>().swap(pixels_);
    std::vector<std::uint8_t>().swap(encoded_);
}

std::uint32_t Texture::PixelAt(int x, int y) const {
    Decode();
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty())
        return 0;
    // In a picture 4 wide, (1, 2) gives (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)) *
                          4;
    return (std::uint32_t{pixels_[i]} << 24) | (std::uint32_t{pixels_[i + 1]} << 16) |
           (std::uint32_t{pixels_[i + 2]} << 8) | std::uint32_t{pixels_[i + 3]};
}

}  // namespace engine
