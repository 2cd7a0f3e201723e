/*
 * Copies text byte by byte and replaces those a terminal could act on or not show with hex
 * escapes.
 */
#include "app/PrintableText.h"

#include "platform/Files.h"

namespace app {

std::string PrintableText(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Judged once for the whole text: a single broken sequence makes every byte above 127 an
    // escape.
    const bool utf8 = engine::text::IsValidUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !utf8)) {
            out += "\\x";
            // High half first: byte 0x1B gives the digits 1 and B.
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace app
