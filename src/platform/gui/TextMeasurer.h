#pragma once

#include <string_view>

namespace engine {

// Font metrics for laying out GUI text. The window backend supplies one that reads the real
// fonts; without it the GUI uses ApproximateTextMeasurer.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width of one line of UTF-8 text at `fontSize` pixels.
    virtual float LineWidth(std::string_view text, std::string_view font, int fontSize) const = 0;
    // Distance from the top of one line to the top of the next.
    virtual float LineHeight(std::string_view font, int fontSize) const = 0;
};

// Every character half the font size wide, lines 1.2 font sizes apart: close enough to the
// game's fonts for alignment in tests and headless runs.
class ApproximateTextMeasurer final : public TextMeasurer {
  public:
    static constexpr float kAdvance = 0.5f;
    static constexpr float kLineSpacing = 1.2f;

    float LineWidth(std::string_view text, std::string_view font, int fontSize) const override;
    float LineHeight(std::string_view font, int fontSize) const override;
};

}  // namespace engine
