#pragma once

#include "platform/gui/TextMeasurer.h"

namespace engine {

class FontLibrary;

// Real font metrics for GUI layout, from the engine's font library: a line is measured in the face
// the library chooses for its text (FontLibrary::ForText), a line height is that of the named face
// or, for the empty name, of the language's text face. The library must outlive the measurer;
// both belong to one engine.
class FontTextMeasurer final : public TextMeasurer {
  public:
    explicit FontTextMeasurer(FontLibrary& fonts) : fonts_(fonts) {}

    float LineWidth(std::string_view text, std::string_view font, int fontSize) const override;
    float LineHeight(std::string_view font, int fontSize) const override;

  private:
    FontLibrary& fonts_;
};

}  // namespace engine
