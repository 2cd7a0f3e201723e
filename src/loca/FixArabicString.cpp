/*
 * Turns Arabic text in reading order into shaped, visually ordered text with FriBidi.
 * GetFixedArabic decodes the UTF-8 to code points, filters marks and digits while it collects one
 * line at a time, and passes each line to FixLine, which works on it in place. The results are
 * joined with their line breaks and encoded again. Text that is invalid or has no Arabic leaves
 * before any filtering.
 */
#include "loca/FixArabicString.h"

#include <fribidi.h>

#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"

namespace game {

namespace {

bool IsArabicLetterRange(FriBidiChar c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

// The harakat and other marks written above or below the letters.
bool IsTashkeel(FriBidiChar c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
           c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

// Shapes and reorders one line (no line breaks inside).
void FixLine(std::vector<FriBidiChar>& line) {
    if (line.empty())
        return;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());

    fribidi_get_bidi_types(line.data(), length, types.data());
    fribidi_get_bracket_types(line.data(), length, types.data(), brackets.data());
    // A neutral start value: FriBidi takes the direction from the line's first strong character
    // and writes it back for the reordering below.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return;
    // A letter's form depends on its neighbours in reading order, so shaping has to come before
    // the reordering.
    fribidi_get_joining_types(line.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), length, joining.data(), line.data());
    if (fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), line.data(),
                             nullptr) == 0)
        return;
    // Shaping the lam-alef ligatures leaves a zero-width filler where the second letter was.
    std::erase(line, static_cast<FriBidiChar>(0xFEFF));
}

}  // namespace

std::string FixArabicString::GetFixedArabic(std::string_view text) {
    return GetFixedArabic(text, false, true);
}

std::string FixArabicString::GetFixedArabic(std::string_view text, bool tashkeel,
                                            bool hinduNumbers) {
    if (text.empty())
        return {};
    if (!engine::text::IsValidUtf8(text)) {
        engine::Log::Warning("FixArabicString: text is not valid UTF-8, left as it is");
        return std::string(text);
    }
    // A character takes at least one byte in UTF-8, so the byte count bounds the number of
    // characters.
    std::vector<FriBidiChar> chars(text.size() + 1);
    FriBidiStrIndex count =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                   static_cast<FriBidiStrIndex>(text.size()), chars.data());
    chars.resize(static_cast<std::size_t>(count));

    bool arabic = false;
    for (FriBidiChar c : chars)
        arabic = arabic || IsArabicLetterRange(c);
    // Text without Arabic leaves here with its digits untouched, even when hinduNumbers is set.
    if (!arabic)
        return std::string(text);

    std::vector<FriBidiChar> result;
    result.reserve(chars.size());
    std::vector<FriBidiChar> line;
    auto flush = [&] {
        FixLine(line);
        result.insert(result.end(), line.begin(), line.end());
        line.clear();
    };
    for (FriBidiChar c : chars) {
        // The break itself never enters FixLine, so the lines keep their order from top to bottom;
        // an empty line adds only its break.
        if (c == '\n') {
            flush();
            result.push_back(c);
            continue;
        }
        if (!tashkeel && IsTashkeel(c))
            continue;
        // '5' is 0x35 and becomes 0x0660 + 5 = 0x0665. This runs before FixLine so that the bidi
        // types are those of the final digits.
        if (hinduNumbers && c >= '0' && c <= '9')
            c = 0x0660 + (c - '0');
        line.push_back(c);
    }
    // The last line has no break after it that would flush it.
    flush();

    // Each character takes at most four bytes in UTF-8.
    std::string out(result.size() * 4 + 1, '\0');
    FriBidiStrIndex bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, result.data(),
                                   static_cast<FriBidiStrIndex>(result.size()), out.data());
    out.resize(static_cast<std::size_t>(bytes));
    return out;
}

}  // namespace game
