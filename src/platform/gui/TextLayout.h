#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/gui/GuiStyle.h"
#include "platform/gui/TextMeasurer.h"

namespace engine {

// One line of laid-out text and the rectangle it fills.
struct GuiTextLine {
    std::string text;
    Rect rect;
};

struct TextLayoutRequest {
    std::string_view text;
    Rect area;  // the content rectangle
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    std::string_view font;
    int fontSize = 16;
};

// Breaks text into lines (at line feeds, and at spaces to fit the area's width when wrapping; a
// word wider than the area keeps a line of its own) and places each line by the alignment.
// Text taller or wider than the area overflows it evenly on the aligned side.
std::vector<GuiTextLine> LayoutText(const TextLayoutRequest& request, const TextMeasurer& measurer);

}  // namespace engine
