/*
 * Converts between PNG data and RGBA rows in memory with libpng's simplified API. Both directions
 * zero a png_image, set its version, and let a guard release it on every return. Decoding reads
 * the header, checks the size and only then allocates and reads pixels. Encoding checks the buffer
 * against the dimensions, drops alpha if asked, and then writes in two passes. Failures come back
 * in the result's error text, not as exceptions from libpng.
 */
#include "platform/image/PngCodec.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace engine {

namespace {
// Frees what the simplified libpng reader holds, whatever way the decode ends.
struct PngImageGuard {
    png_image* image;
    ~PngImageGuard() { png_image_free(image); }
};

// The message array is zeroed along with the struct, so an empty one means that libpng gave no
// reason and the fallback is used.
std::string PngMessage(const png_image& image, const char* fallback) {
    return image.message[0] != '\0' ? std::string(image.message) : std::string(fallback);
}
}  // namespace

// The simplified libpng interface catches every libpng error internally (it returns instead of
// jumping back into our code), so damaged data ends here as a false return with a message.
DecodedImage DecodePng(std::span<const std::uint8_t> bytes) {
    DecodedImage result;
    if (bytes.empty()) {
        result.error = "no PNG data";
        return result;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Declared after the memset because png_image_free looks at the struct's opaque pointer, which
    // must be null or valid by then.
    PngImageGuard guard{&image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        result.error = "damaged PNG: " + PngMessage(image, "unreadable header");
        return result;
    }
    // Only the header has been read at this point, so an oversized picture is turned away before
    // its pixel buffer is allocated.
    if (std::string size = CheckImageSize(image.width, image.height); !size.empty()) {
        result.error = "PNG refused: " + size;
        return result;
    }
    // Reading the header set the format to the file's own. Overwriting it makes libpng convert
    // grey, palette and RGB pictures to four 8-bit channels.
    image.format = PNG_FORMAT_RGBA;
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> pixels(stride * image.height);
    // A positive stride stores the rows from the top down. The null arguments are the background,
    // not needed because alpha is kept, and the colour map, not needed because the output is not
    // palette based.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), static_cast<png_int_32>(stride),
                               nullptr)) {
        result.error = "damaged PNG: " + PngMessage(image, "unreadable pixels");
        return result;
    }
    result.ok = true;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.rgba = std::move(pixels);
    return result;
}

EncodedPng EncodePng(int width, int height, std::span<const std::uint8_t> rgba,
                     PngChannels channels) {
    EncodedPng result;
    // The signs are tested before the casts, since a negative int would turn into a huge size_t.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        result.error = "no picture to encode (" + std::to_string(width) + " x " +
                       std::to_string(height) + ", " + std::to_string(rgba.size()) + " bytes)";
        return result;
    }
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* rows = rgba.data();
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (channels == PngChannels::Rgb) {
        rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        // Copies three of every four bytes. For two pixels, source offsets 0 and 4 go to 0 and 3,
        // filling 6 bytes from 8.
        for (std::size_t src = 0, dst = 0; dst < rgb.size(); src += 4, dst += 3) {
            rgb[dst] = rgba[src];
            rgb[dst + 1] = rgba[src + 1];
            rgb[dst + 2] = rgba[src + 2];
        }
        // Now points into the local vector, which therefore has to outlive both write calls.
        rows = rgb.data();
        image.format = PNG_FORMAT_RGB;
    }
    PngImageGuard guard{&image};
    png_alloc_size_t size = 0;
    // With no output buffer this call only works out the number of bytes needed and puts it in the
    // size variable. The row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rows, 0, nullptr)) {
        result.error = "PNG encoding failed: " + PngMessage(image, "unknown error");
        return result;
    }
    result.bytes.resize(size);
    if (!png_image_write_to_memory(&image, result.bytes.data(), &size, 0, rows, 0, nullptr)) {
        result.bytes.clear();
        result.error = "PNG encoding failed: " + PngMessage(image, "unknown error");
        return result;
    }
    // The second call sets the size to the bytes really written, so the string is trimmed to that.
    result.bytes.resize(size);
    result.ok = true;
    return result;
}

}  // namespace engine
