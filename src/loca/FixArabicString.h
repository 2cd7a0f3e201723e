#pragma once

#include <string>
#include <string_view>

namespace game {

// Prepares Arabic text for a text renderer that draws characters left to right one by one:
// letters take their joining forms (isolated, initial, medial, final, and the lam-alef
// ligatures) and each line is put into visual (right-to-left) order, with embedded Latin words
// and numbers kept readable. Text without Arabic letters is returned unchanged, as is text that
// is not valid UTF-8 (with a warning).
class FixArabicString {
  public:
    // Drops the diacritics and writes digits as Eastern Arabic digits.
    static std::string GetFixedArabic(std::string_view text);
    // `tashkeel` keeps the diacritics; `hinduNumbers` turns 0-9 into Eastern Arabic digits.
    static std::string GetFixedArabic(std::string_view text, bool tashkeel, bool hinduNumbers);
};

}  // namespace game
