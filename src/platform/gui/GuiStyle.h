#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/TextAnchor.h"
#include "platform/image/Texture.h"

namespace engine {

// Distances from the four edges of a rectangle, in the units the rectangle is drawn in.
struct GuiRectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
    // The rectangle with these distances taken off its edges.
    Rect Inset(const Rect& r) const {
        return {r.x + left, r.y + top, r.width - left - right, r.height - top - bottom};
    }
};

// The look of a style in one state: a picture stretched over the whole rectangle and the colour
// of the text drawn on it.
struct GuiStyleState {
    AssetPath background;
    // A picture given at run time (an animation frame, an item's picture); when set it is drawn
    // instead of `background`.
    TexturePtr backgroundTexture;
    Color textColor = Color::White();

    template <class V>
    void Fields(V& v) {
        v("background", background);
        v("textColor", textColor);
    }
};

// An authored look for labels, boxes and buttons. The fixed size and the margins are read by the
// callers to place their rectangles (the drawing calls take an explicit rectangle); the padding
// keeps the content away from the rectangle's edges.
struct GuiStyle {
    GuiStyleState normal;
    float fixedWidth = 0;
    float fixedHeight = 0;
    GuiRectOffset margin;
    GuiRectOffset padding;
    std::string font;  // a font name (file stem of its TTF file); empty: the default font
    int fontSize = 0;  // 0: the default size
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;

    template <class V>
    void Fields(V& v) {
        v("normal", normal);
        v("fixedWidth", fixedWidth);
        v("fixedHeight", fixedHeight);
        v("margin", margin);
        v("padding", padding);
        v("font", font);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("wordWrap", wordWrap);
    }
};

// The styles used by the drawing calls that are given none.
struct GuiSkin {
    GuiStyle label;
    GuiStyle box;
    GuiStyle button;

    GuiSkin() {
        label.wordWrap = true;
        box.alignment = TextAnchor::UpperCenter;
        button.alignment = TextAnchor::MiddleCenter;
    }

    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("box", box);
        v("button", button);
    }
};

}  // namespace engine
