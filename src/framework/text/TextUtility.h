#pragma once

// Small text helpers shared by the framework: ordinal comparisons that ignore letter case,
// case-insensitive replacement and "{0}" composite formatting.
//
// Letter case is folded for ASCII letters only; other characters (UTF-8 sequences) compare
// exactly. Every key and placeholder the framework uses is ASCII.

#include <span>
#include <string>
#include <string_view>

namespace framework::text {

char ToLowerAscii(char c);
std::string ToLowerAscii(std::string_view s);
std::string_view Trim(std::string_view s);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix);
// Index of the first case-insensitive occurrence of `what` in `s` at or after `from`, or npos.
std::size_t FindIgnoreCase(std::string_view s, std::string_view what, std::size_t from = 0);

// The framework's replacement rule: nothing happens when `text` is empty, when
// `placeholder` is empty, or when `placeholder` and `replacement` are equal ignoring case;
// otherwise every case-insensitive occurrence is replaced, the search going on after each
// inserted text.
void ReplaceIgnoreCase(std::string& text, std::string_view placeholder,
                       std::string_view replacement);

// Composite formatting: "{n}" is replaced by args[n]; "{n,w}" pads to width w (right-aligned,
// or left-aligned for negative w); a ":format" part is accepted and ignored; "{{" and "}}" give
// single braces. A placeholder with an index outside `args` or a malformed one is kept as written.
std::string Format(std::string_view format, std::span<const std::string> args);

// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
// The bytes as UTF-8, with every invalid sequence (maximal invalid subpart) replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

}  // namespace framework::text
