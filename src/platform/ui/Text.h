#pragma once

#include <string>

#include "platform/Reflection.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A text in the element's rectangle: the window backend lays it out with the font at
// `fontSize` (canvas units) and places it by `alignment`; the draw list carries the string as it
// is. An empty `font` means the default font.
class Text : public Graphic {
    ENGINE_COMPONENT(Text)
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    AssetPath font;

    template <class V>
    void Fields(V& v) {
        GraphicFields(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("font", font);
    }

    void SetText(std::string value) { text = std::move(value); }

  protected:
    void Describe(UiDrawCommand& command, float scale) const override;
};

}  // namespace engine
