/*
 * Opens TrueType files through SDL_ttf at a fixed pixel size, measures UTF-8 texts and draws them
 * into RGBA textures. Open gives a font a handle that pairs one successful TTF_Init with the
 * TTF_Quit in its destructor. Render takes the picture size from Measure and then splits the text
 * the same way, so both work on the same lines.
 */
#include "platform/image/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace engine {

// The library is reference counted by TTF_Init/TTF_Quit, so every font keeps it alive.
struct Font::Handle {
    TTF_Font* font = nullptr;
    ~Handle() {
        // The font is closed first, because the last TTF_Quit shuts the library down.
        if (font)
            TTF_CloseFont(font);
        TTF_Quit();
    }
};

namespace {
constexpr int kMaxPixelSize = 1024;

// The views point into `text`, which must outlive them. There is one more line than there are
// newlines: "a\n" gives "a" and "", and an empty text gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

std::uint8_t ToByte(float channel) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes 255.5, cut to
    // 255.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

std::shared_ptr<Font> Font::Open(const std::filesystem::path& file, int pixelSize,
                                 std::string* error) {
    auto fail = [&](std::string reason) -> std::shared_ptr<Font> {
        if (error)
            *error = std::move(reason);
        return nullptr;
    };
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize)
        return fail("font size " + std::to_string(pixelSize) + " is out of range");
    if (!files::Exists(file))
        return fail("no font file '" + file.string() + "'");
    if (TTF_Init() != 0)
        return fail(std::string("the font library cannot start: ") + TTF_GetError());
    // Created only after TTF_Init succeeded, since its destructor calls TTF_Quit. From here on an
    // early return releases the library by itself.
    auto handle = std::make_unique<Handle>();
    handle->font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!handle->font)
        return fail(Concat({"'", file.string(), "' is not a readable font: ", TTF_GetError()}));
    return std::shared_ptr<Font>(new Font(file, pixelSize, std::move(handle)));
}

Font::Font(std::filesystem::path file, int pixelSize, std::unique_ptr<Handle> handle)
    : file_(std::move(file)), pixelSize_(pixelSize), handle_(std::move(handle)) {}

Font::~Font() = default;

int Font::lineHeight() const {
    return TTF_FontLineSkip(handle_->font);
}

int Font::ascent() const {
    return TTF_FontAscent(handle_->font);
}

TextSize Font::Measure(std::string_view utf8) const {
    if (utf8.empty())
        return {};
    if (!text::IsValidUtf8(utf8)) {
        Log::Warning("Text to measure is not valid UTF-8");
        return {};
    }
    const auto lines = SplitLines(utf8);
    TextSize size;
    for (std::string_view line : lines) {
        int w = 0;
        int h = 0;
        if (!line.empty() && TTF_SizeUTF8(handle_->font, std::string(line).c_str(), &w, &h) == 0)
            size.width = std::max(size.width, w);
    }
    // Empty lines add height but no width. With a line skip of 20 and a font height of 24, three
    // lines take 20 * 2 + 24 = 64 pixels.
    size.height = lineHeight() * static_cast<int>(lines.size() - 1) + TTF_FontHeight(handle_->font);
    return size;
}

bool Font::Render(std::string_view utf8, Color color, Texture& out) const {
    const TextSize size = Measure(utf8);
    if (size.width <= 0 || size.height <= 0) {
        out.Resize(0, 0);
        return false;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.width) * size.height * 4, 0);
    const SDL_Color white{255, 255, 255, 255};
    int top = 0;
    for (std::string_view line : SplitLines(utf8)) {
        if (!line.empty()) {
            SDL_Surface* drawn =
                TTF_RenderUTF8_Blended(handle_->font, std::string(line).c_str(), white);
            SDL_Surface* bytes =
                drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (drawn)
                SDL_FreeSurface(drawn);
            if (!bytes) {
                Log::Warning(std::string("Cannot draw a text line: ") + TTF_GetError());
            } else {
                // The drawn line is cut to the measured picture, so that the copy stays inside
                // rgba. Rows are copied one at a time because the surface's pitch may be larger
                // than its width * 4.
                const int w = std::min(bytes->w, size.width);
                const int h = std::min(bytes->h, size.height - top);
                const auto* src = static_cast<const std::uint8_t*>(bytes->pixels);
                for (int y = 0; y < h; ++y)
                    std::memcpy(&rgba[(static_cast<std::size_t>(top + y) * size.width) * 4],
                                src + static_cast<std::size_t>(y) * bytes->pitch,
                                static_cast<std::size_t>(w) * 4);
                SDL_FreeSurface(bytes);
            }
        }
        // Empty and failed lines still move down, which keeps the later lines in place.
        top += lineHeight();
    }
    // Glyphs are drawn white and tinted here, so that one coverage value gives every colour.
    const std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        // The old alpha is the glyph's coverage, scaled by the colour's alpha. Adding 127 rounds:
        // coverage 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain division gives 1.
        rgba[i + 3] = static_cast<std::uint8_t>((rgba[i + 3] * ToByte(color.a) + 127) / 255);
    }
    out.Assign(size.width, size.height, std::move(rgba));
    return true;
}

}  // namespace engine
