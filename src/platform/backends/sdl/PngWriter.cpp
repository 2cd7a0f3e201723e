/*
 * Encodes the picture with libpng into a string in memory and hands the finished bytes to the file
 * layer in one go, so a failed encoding never touches the target file.
 */
#include "platform/backends/sdl/PngWriter.h"

#include <png.h>

#include <vector>

#include "platform/Files.h"

namespace engine {

namespace {
// libpng calls this repeatedly with pieces of output; the io pointer is the string given to
// png_set_write_fn.
void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), size);
}
void Flush(png_structp) {}
}  // namespace

bool WritePng(const std::filesystem::path& file, int width, int height,
              std::span<const std::uint8_t> rgba, std::string& error) {
    // Sizes are widened before multiplying to avoid int overflow. A 2 by 3 picture needs 24 bytes;
    // a longer span is accepted and its rest ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        error = "out of memory";
        return false;
    }
    std::string bytes;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // Rows point into the caller's pixels without copying: at width 100, row 2 starts at byte 800.
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(y) * width * 4);
    // libpng reports errors by jumping back here. The string and row table are built before this
    // point, so the jump skips no destructor and both are freed on return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "encoding failed";
        return false;
    }
    png_set_write_fn(png, &bytes, &Append, &Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return files::AtomicReplace(file, bytes, &error);
}

}  // namespace engine
