#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/image/Texture.h"

namespace engine {

// The size of a text on screen, in pixels.
struct TextSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

// A TrueType font at one pixel size. Texts are UTF-8; a "\n" starts a new line. Measuring and
// rendering agree: the picture Render makes is exactly Measure's size.
class Font {
  public:
    // Null when the file cannot be read as a font; `error` says why.
    static std::shared_ptr<Font> Open(const std::filesystem::path& file, int pixelSize,
                                      std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& file() const { return file_; }
    int pixelSize() const { return pixelSize_; }
    int lineHeight() const;  // distance from one line's top to the next
    int ascent() const;

    // Invalid UTF-8 measures as nothing (and is logged).
    TextSize Measure(std::string_view utf8) const;
    // Draws the text in `color` on transparent pixels; `out` takes the measured size. False for an
    // empty or invalid text (`out` is then 0 x 0).
    bool Render(std::string_view utf8, Color color, Texture& out) const;

  private:
    struct Handle;
    Font(std::filesystem::path file, int pixelSize, std::unique_ptr<Handle> handle);
    std::filesystem::path file_;
    int pixelSize_;
    std::unique_ptr<Handle> handle_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
