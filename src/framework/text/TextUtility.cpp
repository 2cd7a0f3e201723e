/*
 * Compares, searches, replaces, formats and repairs byte strings without using the locale. The
 * case-insensitive functions build on each other: replacement uses the search, the search uses the
 * equality test, and that folds single ASCII letters. Format makes one pass over its pattern and
 * copies whatever it can't interpret. The two UTF-8 functions use U+FFFD for what can't be encoded
 * or decoded. No state is kept between calls.
 */
#include "framework/text/TextUtility.h"

#include <charconv>
#include <cstdlib>

namespace framework::text {

// Bytes from 0x80 up pass through unchanged, so folding can't damage a multi-byte UTF-8 sequence
// or change a string's length.
char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToLowerAscii(std::string_view s) {
    std::string result(s);
    for (char& c : result) {
        c = ToLowerAscii(c);
    }
    return result;
}

// The result is a view into the caller's characters and lives only as long as they do. Input made
// up of whitespace alone gives an empty view.
std::string_view Trim(std::string_view s) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    if (a == b) {
        return true;  // the usual case, compared a word at a time
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

// An empty `what` is found at `from` itself, as long as that is not past the end of `s`.
std::size_t FindIgnoreCase(std::string_view s, std::string_view what, std::size_t from) {
    if (what.empty()) {
        return from <= s.size() ? from : std::string_view::npos;
    }
    if (what.size() > s.size()) {
        return std::string_view::npos;
    }
    for (std::size_t i = from; i + what.size() <= s.size(); ++i) {
        if (EqualsIgnoreCase(s.substr(i, what.size()), what)) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Both views must refer to storage outside `text`, because each replacement rewrites that string
// while they are still needed.
void ReplaceIgnoreCase(std::string& text, std::string_view placeholder,
                       std::string_view replacement) {
    if (text.empty() || placeholder.empty() || EqualsIgnoreCase(placeholder, replacement)) {
        return;
    }
    std::size_t at = FindIgnoreCase(text, placeholder, 0);
    while (at != std::string::npos) {
        text.replace(at, placeholder.size(), replacement);
        // Going on behind the inserted text keeps a replacement that contains its own placeholder
        // from looping: "a" to "aa" turns "aba" into "aabaa" and ends.
        at = FindIgnoreCase(text, placeholder, at + replacement.size());
    }
}

// Argument values go straight to the output and are not scanned again, so braces inside them stay
// as they are. With "abc" as argument 0, "{0,5}" gives two spaces and "abc", and "{0,-5}" gives
// "abc" and two spaces. Widths count bytes, not characters.
std::string Format(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are handled before placeholders, otherwise "{{0}}" would be read as a
        // placeholder instead of giving "{0}".
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        // Without a closing brace the rest of the pattern is copied unchanged.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        std::string_view inner = format.substr(i + 1, close - i - 1);
        const std::string_view whole = format.substr(i, close - i + 1);
        // Moved past the placeholder now, so that each `continue` below resumes behind it.
        i = close + 1;
        // The format part is cut off before the comma is looked for; a comma after the colon is
        // therefore not taken for a width.
        if (const std::size_t colon = inner.find(':'); colon != std::string_view::npos) {
            inner = inner.substr(0, colon);
        }
        int width = 0;
        if (const std::size_t comma = inner.find(','); comma != std::string_view::npos) {
            std::string_view w = Trim(inner.substr(comma + 1));
            inner = inner.substr(0, comma);
            auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
            // The number has to fill the whole field: "{0,}" and "{0,5x}" are both kept as
            // written.
            if (ec != std::errc() || p != w.data() + w.size()) {
                out.append(whole);
                continue;
            }
        }
        inner = Trim(inner);
        std::size_t index = 0;
        // The index is unsigned, so from_chars rejects a minus sign and "{-1}" stays as written.
        auto [p, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
        if (inner.empty() || ec != std::errc() || p != inner.data() + inner.size() ||
            index >= args.size()) {
            out.append(whole);
            continue;
        }
        const std::string& value = args[index];
        const std::size_t pad = static_cast<std::size_t>(std::abs(width)) > value.size()
                                    ? static_cast<std::size_t>(std::abs(width)) - value.size()
                                    : 0;
        if (width > 0) {
            out.append(pad, ' ');
        }
        out += value;
        if (width < 0) {
            out.append(pad, ' ');
        }
    }
    return out;
}

// The lead byte carries the length mark and the top bits, each following byte six more bits.
// U+20AC takes the three-byte branch and becomes E2 82 AC. The substitute U+FFFD goes through that
// branch too.
void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        cp = 0xFFFD;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Valid sequences are copied whole. In E2 82 41 the third byte is no continuation, so E2 82
// becomes one U+FFFD and the scan resumes at 41, which is kept as "A".
std::string SanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < n) {
        const unsigned char b0 = at(i);
        if (b0 < 0x80) {
            out += static_cast<char>(b0);
            ++i;
            continue;
        }
        std::size_t need = 0;
        // The narrowed ranges shut out overlong forms after E0 and F0, surrogates after ED, and
        // values above U+10FFFF after F4.
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2;
            if (b0 == 0xE0)
                lo = 0xA0;
            if (b0 == 0xED)
                hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3;
            if (b0 == 0xF0)
                lo = 0x90;
            if (b0 == 0xF4)
                hi = 0x8F;
        } else {
            // Stray continuation bytes and the leads C0, C1 and F5 to FF can't start a sequence;
            // each is replaced on its own.
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        std::size_t k = 1;
        bool ok = true;
        for (; k <= need; ++k) {
            if (i + k >= n) {
                ok = false;
                break;
            }
            const unsigned char b = at(i + k);
            const unsigned char l = k == 1 ? lo : 0x80;
            const unsigned char h = k == 1 ? hi : 0xBF;
            if (b < l || b > h) {
                ok = false;
                break;
            }
        }
        if (ok) {
            out.append(bytes.substr(i, need + 1));
            i += need + 1;
        } else {
            // The maximal subpart (lead byte and the valid continuation bytes seen) is replaced.
            out += "\xEF\xBF\xBD";
            // `k` is the offset of the byte that failed and is at least 1, so the scan moves
            // forward, and that byte is examined again as a possible lead.
            i += k;
        }
    }
    return out;
}

}  // namespace framework::text
