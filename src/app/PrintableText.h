#pragma once

#include <string>
#include <string_view>

namespace app {

// The text as it may go to a terminal: control characters, DEL and (in text that is not UTF-8)
// every byte above 127 are written as \xNN; valid UTF-8 letters stay as they are.
std::string PrintableText(std::string_view text);

}  // namespace app
