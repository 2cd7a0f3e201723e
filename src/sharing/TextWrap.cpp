/*
 * Copies the text to the output one UTF-8 sequence at a time while adding up estimated widths. The
 * latest place where the line may end is kept as an offset into the output. When a character would
 * overflow, the newline goes there, and what follows it is measured again as the start of the next
 * line. The helpers above the loop find sequence lengths, decode code points and classify them.
 */
#include "sharing/TextWrap.h"

#include <cstddef>
#include <cstdint>

namespace game {

namespace {

constexpr float kWideEm = 1.0f;
constexpr float kNarrowEm = 0.5f;

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    // Bytes from 0xF8 up also arrive here and count as stray; continuation bytes (0x80 to 0xBF)
    // fall through to the last return.
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Joins the payload bits: E3 80 82 gives 0x3000 | 0 | 0x02 = 0x3002. The sequence must not be
// empty, and continuation bytes are not checked.
std::uint32_t CodePoint(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    switch (sequence.size()) {
        case 2:
            return (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
        case 3:
            return (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
        case 4:
            return (byte(0) & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 | (byte(2) & 0x3Fu) << 6 |
                   (byte(3) & 0x3Fu);
        default:
            return byte(0);
    }
}

bool IsWide(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Closing marks stay with the character before them rather than start a line.
bool IsClosingMark(std::uint32_t c) {
    switch (c) {
        case 0x3001:  // 、
        case 0x3002:  // 。
        case 0xFF0C:  // ，
        case 0xFF1B:  // ；
        case 0xFF1A:  // ：
        case 0xFF01:  // ！
        case 0xFF1F:  // ？
        case 0xFF09:  // ）
        case 0x300D:  // 」
        case 0x300F:  // 』
        case 0x3011:  // 】
        case 0x201D:  // ”
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string WrapToWidth(std::string_view text, float width, int fontSize) {
    // A size of zero or less counts as 1, so that characters keep a width and lines still fill up.
    const float em = static_cast<float>(fontSize > 0 ? fontSize : 1);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    float lineWidth = 0;
    std::size_t lineStart = 0;                // in `out`
    std::size_t breakAt = std::string::npos;  // in `out`: where the line may end
    bool breakIsSpace = false;
    bool lastWide = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text is taken byte by byte rather than decoded from
        // too few bytes.
        if (i + length > text.size())
            length = 1;
        const std::string_view sequence = text.substr(i, length);
        i += length;
        if (sequence == "\n") {
            out += '\n';
            lineStart = out.size();
            lineWidth = 0;
            breakAt = std::string::npos;
            lastWide = false;
            continue;
        }
        const std::uint32_t c = CodePoint(sequence);
        const bool wide = IsWide(c);
        const float advance = (wide ? kWideEm : kNarrowEm) * em;
        if (sequence == " ") {
            breakAt = out.size();
            breakIsSpace = true;
        } else if (wide && lastWide && !IsClosingMark(c)) {
            breakAt = out.size();
            breakIsSpace = false;
        }
        // With width 50 and size 20 a narrow character takes 10. In "aaa bbb" the second b would
        // reach 60, so the space at offset 3 becomes the newline and the first b starts the new
        // line with width 10. A space may hang over the edge, and a line holds at least one
        // character even if that is wider than `width`.
        if (lineWidth + advance > width && sequence != " " && out.size() > lineStart) {
            // Without a usable break the word is cut before the current character. A break at the
            // line's very start does not count, as it would leave an empty line.
            if (breakAt == std::string::npos || breakAt <= lineStart) {
                breakAt = out.size();
                breakIsSpace = false;
            }
            // A space gives way to the newline, while between two wide characters there is nothing
            // to replace and the rest moves up one byte. Either way the new line starts at breakAt
            // + 1.
            if (breakIsSpace)
                out[breakAt] = '\n';
            else
                out.insert(breakAt, 1, '\n');
            lineStart = breakAt + 1;
            breakAt = std::string::npos;
            lineWidth = 0;
            // What moved to the new line keeps its width there (estimated per byte run).
            for (std::size_t j = lineStart; j < out.size();) {
                std::size_t n = SequenceLength(static_cast<unsigned char>(out[j]));
                if (j + n > out.size())
                    n = 1;
                lineWidth +=
                    (IsWide(CodePoint(std::string_view(out).substr(j, n))) ? kWideEm : kNarrowEm) *
                    em;
                j += n;
            }
        }
        out += sequence;
        lineWidth += advance;
        lastWide = wide;
    }
    return out;
}

}  // namespace game
