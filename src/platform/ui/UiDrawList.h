#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/TextAnchor.h"
#include "platform/image/Texture.h"

namespace engine {

class SceneObject;

// One thing the canvas UI draws: a filled rectangle, a picture stretched over a rectangle, or a
// text laid out in one. Rectangles are window pixels (origin top left). `color` is the final
// colour: the element's colour, its selectable tint and the canvas groups' alpha multiplied in.
struct UiDrawCommand {
    enum class Kind { Rectangle, Picture, Text };
    Kind kind = Kind::Rectangle;
    Rect rect;
    Color color;
    // Only what the commands of this kind use is set.
    TexturePtr texture;
    // The part of the picture shown, in 0..1 of its size from its bottom left corner.
    Rect uvRect{0, 0, 1, 1};
    // The element's own turn about the centre of `rect`, counter-clockwise in degrees (a spinner);
    // layout and pointer hits ignore it.
    float rotation = 0;
    std::string text;
    int fontSize = 0;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string font;  // asset path of the font, empty for the default font
    // Drawing is limited to this window rectangle when `clipped` (a rectangle mask above).
    bool clipped = false;
    Rect clipRect;
    int sortingOrder = 0;    // of the canvas it belongs to
    std::string objectName;  // of the element, for diagnostics and tests
};

// The UI of one frame in draw order: the first command lies at the back.
struct UiDrawList {
    std::vector<UiDrawCommand> commands;
    int screenWidth = 0;
    int screenHeight = 0;

    // The first command drawn for an object of this name, or null.
    const UiDrawCommand* Find(std::string_view objectName) const;
    // Its position in draw order, or -1.
    int IndexOf(std::string_view objectName) const;
};

}  // namespace engine
