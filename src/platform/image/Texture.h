#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture in memory (8 bits per channel, rows from the top). Shared by the GUI, the
// canvas UI and materials; the window backend uploads it when `revision` changes. A picture read
// from a file may stay that file until its pixels are first asked for (see AssignEncoded), so
// that one the screen never shows never takes their memory. A picture that only the screen needs
// may give up its memory once it is uploaded; its size stays, its pixels read as empty (and
// PixelAt as 0) until they are assigned again.
class Texture {
  public:
    Texture() = default;
    Texture(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    // A picture still held as its file is decoded here, once.
    std::span<const std::uint8_t> pixels() const {
        Decode();
        return pixels_;
    }
    std::span<std::uint8_t> mutablePixels() {
        Decode();
        ++revision_;
        return pixels_;
    }
    std::uint64_t revision() const { return revision_; }

    // Replaces size and pixels; `rgba` holds width * height * 4 bytes.
    void Assign(int width, int height, std::vector<std::uint8_t> rgba);
    void Resize(int width, int height);  // cleared to transparent black
    // Takes the picture as the PNG file it was read from (its structure checked, its size
    // `width` x `height`); the file is decoded when the pixels are first needed. Should it not
    // decode after all, that is logged naming `source` and the picture is empty from then on.
    void AssignEncoded(int width, int height, std::vector<std::uint8_t> png, std::string source);
    bool encoded() const { return !encoded_.empty(); }
    std::uint32_t PixelAt(int x, int y) const;  // 0xRRGGBBAA; 0 outside

    // Whether the pixels may go once the window has them (off unless asked for).
    bool pixelsOnlyForUpload() const { return pixelsOnlyForUpload_; }
    void SetPixelsOnlyForUpload(bool onlyForUpload) { pixelsOnlyForUpload_ = onlyForUpload; }
    // The window backend's step after an upload of such a picture.
    void ReleasePixels();
    bool pixelsReleased() const {
        return pixels_.empty() && encoded_.empty() && width_ > 0 && height_ > 0;
    }

  private:
    void Decode() const;

    std::string name_;
    int width_ = 0;
    int height_ = 0;
    // Filled from `encoded_` on first use, which only a const accessor may be.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::vector<std::uint8_t> encoded_;
    std::string source_;
    std::uint64_t revision_ = 0;
    bool pixelsOnlyForUpload_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
