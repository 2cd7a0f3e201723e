/*
 * Finds a picture's width and height from the first bytes of its file. The PNG reader looks at
 * fixed offsets, while the JPEG reader has to walk from segment to segment until it meets a frame
 * header. Both check the length of the data before they read, and a stated size of 0 is passed on
 * as it stands.
 */
#include "crosspromo/PictureHeader.h"

#include <algorithm>
#include <array>

namespace game::CrossPromo {

namespace {

// The caller must have checked that `count` bytes exist at `at`; `count` is at most 4, the width
// of the result. Bytes 01 02 give 1 * 256 + 2 = 258.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

std::optional<PictureSize> PngSize(std::span<const std::uint8_t> bytes) {
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                               0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes are the signature (8), chunk length (4), type (4), width (4) and height (4), which
    // puts the two sizes at 16 and 20.
    if (bytes.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return std::nullopt;
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        return std::nullopt;
    return PictureSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

bool IsStartOfFrame(std::uint8_t marker) {
    // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> JpegSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            // Moves one byte only, since the next 0xFF may be the one that introduces the marker.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)  // end of image or start of scan before a frame
            return std::nullopt;
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2)
            return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 9 > bytes.size())
                return std::nullopt;
            return PictureSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // ends at 2 + 2 + 16 = 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes) {
    if (auto png = PngSize(bytes))
        return png;
    return JpegSize(bytes);
}

}  // namespace game::CrossPromo
