/*
 * Checks the bytes of a text file and converts them to UTF-8. Decode picks the encoding by the
 * byte-order mark and hands over to DecodeUtf8 or DecodeUtf16, which stop at the first fault. Text
 * is set only after the whole input has passed, so a failed result carries an error and no partial
 * text.
 */
#include "loca/TextDecoder.h"

#include <cstddef>
#include <cstdint>

#include "platform/Files.h"

namespace game {

namespace {

std::string At(std::size_t offset) {
    return " at byte offset " + std::to_string(offset);
}

std::string NulError(std::size_t offset) {
    return "a NUL character" + At(offset) +
           " (UTF-16 text needs its byte-order mark, FF FE or FE FF)";
}

// The length of the valid UTF-8 sequence at `at`, or 0.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms; 80 to BF are
    // continuation bytes and cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end. E2 82 AC passes
    // with length 3, while a file ending in E2 82 gives 0.
    if (at + length > s.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

TextDecoder::Result DecodeUtf8(std::string_view bytes, std::size_t start) {
    TextDecoder::Result result;
    for (std::size_t at = start; at < bytes.size();) {
        // NUL is valid one-byte UTF-8, so the sequence check would let it through.
        if (bytes[at] == '\0') {
            result.error = NulError(at);
            return result;
        }
        const std::size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0) {
            result.error = "not valid UTF-8" + At(at);
            return result;
        }
        at += length;
    }
    result.text.assign(bytes.substr(start));
    return result;
}

TextDecoder::Result DecodeUtf16(std::string_view bytes, bool bigEndian) {
    TextDecoder::Result result;
    const auto unit = [&](std::size_t at) -> char16_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        // The bytes 41 00 in little-endian order give (00 << 8) | 41 = 0041, the letter A.
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    const std::string kind =
        bigEndian ? "not valid UTF-16 big-endian" : "not valid UTF-16 little-endian";
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Starts behind the two-byte mark; offsets in messages still count from the start of the file.
    std::size_t at = 2;
    for (; at + 1 < bytes.size(); at += 2) {
        const char16_t c = unit(at);
        if (c == 0) {
            result.error = "a NUL character" + At(at);
            return result;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            result.error = kind + At(at) + " (a low surrogate without a high one)";
            return result;
        }
        units += c;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // When no whole unit follows, 0 takes its place and fails the range test. With FF FE
            // 3D D8, at is 2 and at + 3 = 5 is beyond the 4 bytes, so the error names offset 2.
            const char16_t next = at + 3 < bytes.size() ? unit(at + 2) : u'\0';
            if (next < 0xDC00 || next > 0xDFFF) {
                result.error = kind + At(at) + " (a high surrogate without a low one)";
                return result;
            }
            units += next;
            // Together with the loop's own step this passes the four bytes of a surrogate pair.
            at += 2;
        }
    }
    // True only when a single byte is left over: with 5 bytes the loop ends at 4.
    if (at < bytes.size()) {
        result.error = kind + At(at) + " (the text ends inside a character)";
        return result;
    }
    result.text = engine::text::Utf16ToUtf8(units);
    return result;
}

}  // namespace

TextDecoder::Result TextDecoder::Decode(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return DecodeUtf8(bytes, 3);
    if (bytes.starts_with("\xFF\xFE"))
        return DecodeUtf16(bytes, false);
    if (bytes.starts_with("\xFE\xFF"))
        return DecodeUtf16(bytes, true);
    // Empty input ends here and succeeds with an empty text.
    return DecodeUtf8(bytes, 0);
}

}  // namespace game
