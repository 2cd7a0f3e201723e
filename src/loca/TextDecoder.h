#pragma once

#include <string>
#include <string_view>

namespace game {

// Turns the bytes of a text file into UTF-8 text, by its byte-order mark: EF BB BF is UTF-8,
// FF FE UTF-16 little-endian, FE FF UTF-16 big-endian; without a mark the text must be UTF-8.
// Text that is not valid in its encoding is refused with the byte offset of the first bad byte
// in the file; so is a NUL character, which no text file holds (UTF-16 text without its mark
// reads as ASCII with NUL bytes between the letters).
class TextDecoder {
  public:
    struct Result {
        std::string text;   // UTF-8, without the mark
        std::string error;  // "not valid UTF-8 at byte offset 7"; empty on success
        bool ok() const { return error.empty(); }
    };

    static Result Decode(std::string_view bytes);
};

}  // namespace game
