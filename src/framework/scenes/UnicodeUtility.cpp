/*
 * Turns raw bytes of a text file into UTF-8. GetString() looks for a byte-order mark, strips it
 * and hands the rest to the matching decoder, or treats everything as ASCII when there is no mark.
 * The decoders do not fail on bad input: they put U+FFFD in its place and carry on.
 */
#include "framework/scenes/UnicodeUtility.h"

#include <string_view>

#include "framework/text/TextUtility.h"

namespace framework {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::string Ascii(Bytes data) {
    std::string out;
    out.reserve(data.size());
    for (std::uint8_t b : data) {
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            // One replacement per byte, so an unmarked two-byte UTF-8 character such as C3 A9
            // yields two of them.
            text::AppendUtf8(out, 0xFFFD);
        }
    }
    return out;
}

std::string Utf16(Bytes data, bool bigEndian) {
    std::string out;
    out.reserve(data.size());
    std::size_t i = 0;
    auto unit = [&](std::size_t at) -> char16_t {
        return bigEndian ? static_cast<char16_t>((data[at] << 8) | data[at + 1])
                         : static_cast<char16_t>(data[at] | (data[at + 1] << 8));
    };
    // Written as i + 1 < size because size - 1 would wrap around for empty data, which is what a
    // file holding only a mark leaves.
    while (i + 1 < data.size()) {
        const char16_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < data.size()) {
                const char16_t low = unit(i);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    i += 2;
                    // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    text::AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                                              (static_cast<char32_t>(low) - 0xDC00));
                    continue;
                }
            }
            // Only the high surrogate has been consumed, so the unit after it is decoded on its
            // own in the next round.
            text::AppendUtf8(out, 0xFFFD);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            text::AppendUtf8(out, 0xFFFD);
        } else {
            text::AppendUtf8(out, u);
        }
    }
    if (i < data.size()) {
        text::AppendUtf8(out, 0xFFFD);  // a trailing odd byte
    }
    return out;
}

std::string Utf32(Bytes data, bool bigEndian) {
    std::string out;
    out.reserve(data.size());
    std::size_t i = 0;
    for (; i + 3 < data.size(); i += 4) {
        // Bytes are widened before shifting; a plain uint8_t would be promoted to signed int, too
        // narrow for a top byte of 0x80 or more shifted by 24.
        const char32_t cp = bigEndian ? (static_cast<char32_t>(data[i]) << 24) |
                                            (static_cast<char32_t>(data[i + 1]) << 16) |
                                            (static_cast<char32_t>(data[i + 2]) << 8) | data[i + 3]
                                      : (static_cast<char32_t>(data[i + 3]) << 24) |
                                            (static_cast<char32_t>(data[i + 2]) << 16) |
                                            (static_cast<char32_t>(data[i + 1]) << 8) | data[i];
        text::AppendUtf8(out, cp);  // invalid values become U+FFFD
    }
    // One to three leftover bytes give a single replacement character.
    if (i < data.size()) {
        text::AppendUtf8(out, 0xFFFD);
    }
    return out;
}

bool StartsWith(Bytes data, std::initializer_list<std::uint8_t> prefix) {
    if (data.size() < prefix.size()) {
        return false;
    }
    std::size_t i = 0;
    for (std::uint8_t b : prefix) {
        if (data[i++] != b) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string UnicodeUtility::GetString(std::span<const std::uint8_t> data) {
    if (data.empty()) {
        return {};
    }
    if (data.size() < 2) {
        return Ascii(data);
    }
    if (StartsWith(data, {0xEF, 0xBB, 0xBF})) {
        const Bytes rest = data.subspan(3);
        return text::SanitizeUtf8(
            std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
    }
    // Must be tested before FF FE, which is a prefix of this mark; otherwise UTF-32 LE text would
    // be decoded as UTF-16.
    if (StartsWith(data, {0xFF, 0xFE, 0x00, 0x00})) {
        return Utf32(data.subspan(4), false);
    }
    if (StartsWith(data, {0xFF, 0xFE})) {
        return Utf16(data.subspan(2), false);
    }
    if (StartsWith(data, {0x00, 0x00, 0xFE, 0xFF})) {
        return Utf32(data.subspan(4), true);
    }
    if (StartsWith(data, {0xFE, 0xFF})) {
        return Utf16(data.subspan(2), true);
    }
    return Ascii(data);
}

}  // namespace framework
