#include "platform/gui/FontTextMeasurer.h"

#include "platform/image/FontLibrary.h"

namespace engine {

float FontTextMeasurer::LineWidth(std::string_view text, std::string_view font,
                                  int fontSize) const {
    return static_cast<float>(fonts_.Measure(font, fontSize, text).width);
}

float FontTextMeasurer::LineHeight(std::string_view font, int fontSize) const {
    const FontPtr f = fonts_.Get(font, fontSize);
    // Without any font nothing is drawn; keep lines apart anyway so that layout stays sane.
    return f ? static_cast<float>(f->lineHeight())
             : ApproximateTextMeasurer{}.LineHeight(font, fontSize);
}

}  // namespace engine
