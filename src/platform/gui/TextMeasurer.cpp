#include "platform/gui/TextMeasurer.h"

#include <cstddef>

namespace engine {

float ApproximateTextMeasurer::LineWidth(std::string_view text, std::string_view,
                                         int fontSize) const {
    // Count code points, not bytes: continuation bytes of UTF-8 look like 10xxxxxx.
    std::size_t characters = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    return static_cast<float>(characters) * kAdvance * static_cast<float>(fontSize);
}

float ApproximateTextMeasurer::LineHeight(std::string_view, int fontSize) const {
    return kLineSpacing * static_cast<float>(fontSize);
}

}  // namespace engine
