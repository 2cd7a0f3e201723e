#pragma once

#include <string>
#include <string_view>

namespace game {

// Breaks a text into lines that fit `width` canvas units at `fontSize`, since the text element
// does not wrap. Widths are estimated: a wide (East Asian) character takes one em, any other
// character half of one. Lines break at spaces, or between two wide characters unless the
// second is a closing mark; a word longer than a line is cut. Existing line breaks stay.
std::string WrapToWidth(std::string_view text, float width, int fontSize);

}  // namespace game
