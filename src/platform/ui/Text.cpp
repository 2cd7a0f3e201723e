/*
 * Fills a draw command from a text element, scaling its font size from canvas units to whole
 * pixels.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Text::Describe(UiDrawCommand& command, float scale) const {
    command.kind = UiDrawCommand::Kind::Text;
    command.text = text;
    // Rounds to the nearest pixel, so size 14 at scale 1.25 (17.5) gives 18; a negative product
    // becomes 0.
    command.fontSize =
        std::max(0, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    command.alignment = alignment;
    command.font = font.path;
}

}  // namespace engine
