/*
 * Checks, reads and writes PNG pictures held in memory. CheckPng walks the chunks itself,
 * comparing lengths and checksums without unpacking pixels, while DecodePng and EncodePng leave
 * the format to libpng's simplified interface. The three do not call one another, and each reports
 * a failure as text in its result. Both readers pass the header's width and height to
 * CheckImageSize, DecodePng before it allocates the pixels.
 */
#include "platform/image/PngCodec.h"

#include <png.h>

#include <array>
#include <cstring>
#include <vector>

namespace engine {

namespace {
// Frees what the simplified libpng reader holds, whatever way the decode ends.
struct PngImageGuard {
    png_image* image;
    ~PngImageGuard() { png_image_free(image); }
};

std::string PngMessage(const png_image& image, const char* fallback) {
    return image.message[0] != '\0' ? std::string(image.message) : std::string(fallback);
}

// The checksum of PNG chunks (CRC-32, polynomial 0xEDB88320).
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    // Entry n is what eight single-bit steps make of byte n. For n = 128 seven shifts give 1 and
    // the eighth step gives 0xEDB88320.
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t Crc(std::span<const std::uint8_t> bytes) {
    // The start value and the final inversion are part of PNG's CRC; without them the sums in the
    // file would not match.
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes)
        c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Needs four readable bytes at p. They are widened before shifting, since p[0] << 24 could
// overflow an int. The bytes 00 00 01 00 give 256.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}
}  // namespace

// Success fills width and height but leaves rgba empty. An error found after the header also
// leaves the size set, so callers must test ok.
DecodedImage CheckPng(std::span<const std::uint8_t> bytes) {
    DecodedImage result;
    constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        result.error = "not a PNG picture";
        return result;
    }
    std::size_t at = kSignature.size();
    bool header = false, data = false;
    while (true) {
        // `at` does not pass the end of the data, so the subtraction cannot wrap. Twelve bytes is
        // the smallest chunk: length, type and checksum of four bytes each.
        if (bytes.size() - at < 12) {
            result.error = "damaged PNG: cut off after " + std::to_string(at) + " bytes";
            return result;
        }
        const std::uint32_t length = BigEndian(&bytes[at]);
        // Compared by subtraction because at + 12 + length could overflow a 32-bit size_t. With 25
        // bytes left, a length up to 13 fits.
        if (length > bytes.size() - at - 12) {
            result.error = "damaged PNG: a chunk at byte " + std::to_string(at) +
                           " reaches past the end of the file";
            return result;
        }
        // The checksum covers the type and the data but not the length field.
        const auto typed = bytes.subspan(at + 4, 4 + std::size_t{length});
        const std::string type(typed.begin(), typed.begin() + 4);
        if (Crc(typed) != BigEndian(&bytes[at + 8 + length])) {
            result.error = "damaged PNG: the checksum of the " + type + " chunk at byte " +
                           std::to_string(at) + " is wrong";
            return result;
        }
        if (!header) {
            if (type != "IHDR" || length != 13) {
                result.error = "damaged PNG: it does not start with its header";
                return result;
            }
            const std::uint32_t width = BigEndian(&bytes[at + 8]);
            const std::uint32_t height = BigEndian(&bytes[at + 12]);
            if (std::string size = CheckImageSize(width, height); !size.empty()) {
                result.error = "PNG refused: " + size;
                return result;
            }
            result.width = static_cast<int>(width);
            result.height = static_cast<int>(height);
            header = true;
        }
        data = data || type == "IDAT";
        // A header chunk at byte 8 with 13 data bytes puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + std::size_t{length};
        if (type == "IEND")
            break;
    }
    if (!data) {
        result.error = "damaged PNG: it holds no picture data";
        return result;
    }
    result.ok = true;
    return result;
}

// The simplified libpng interface catches every libpng error internally (it returns instead of
// jumping back into our code), so damaged data ends here as a false return with a message.
DecodedImage DecodePng(std::span<const std::uint8_t> bytes) {
    DecodedImage result;
    if (bytes.empty()) {
        result.error = "no PNG data";
        return result;
    }
    png_image image;
    // libpng expects a zeroed struct with its version set; the guard can then free it even when
    // the read fails at once.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    PngImageGuard guard{&image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        result.error = "damaged PNG: " + PngMessage(image, "unreadable header");
        return result;
    }
    if (std::string size = CheckImageSize(image.width, image.height); !size.empty()) {
        result.error = "PNG refused: " + size;
        return result;
    }
    // Chosen between the two libpng calls: the second converts grey, palette and 16-bit pictures
    // to 8-bit RGBA, hence four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> pixels(stride * image.height);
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
    // The signs are tested first because a negative number cast to size_t would become huge.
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
        // Alpha is dropped, not blended: pixel 2 is read from byte 8 and written to byte 6.
        for (std::size_t src = 0, dst = 0; dst < rgb.size(); src += 4, dst += 3) {
            rgb[dst] = rgba[src];
            rgb[dst + 1] = rgba[src + 1];
            rgb[dst + 2] = rgba[src + 2];
        }
        rows = rgb.data();
        image.format = PNG_FORMAT_RGB;
    }
    PngImageGuard guard{&image};
    png_alloc_size_t size = 0;
    // With a null buffer libpng just reports the bytes needed in `size`; the second call does the
    // writing. A row stride of 0 means tightly packed rows.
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
    result.bytes.resize(size);
    result.ok = true;
    return result;
}

}  // namespace engine
