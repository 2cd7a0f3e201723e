/*
 * Breaks text into lines and gives each one a rectangle inside the requested area. LayoutText
 * splits at newlines, WrapParagraph breaks each piece at spaces, and Place aligns the block
 * vertically and each line horizontally. All lines must be known before the first is placed,
 * because the starting height depends on their number. Nothing is clipped, so long text can extend
 * beyond the area.
 */
#include "platform/gui/TextLayout.h"

namespace engine {

namespace {

// 0 = left/top, 1 = centre, 2 = right/bottom.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

// With start 10, available 100 and used 40, the results are 10, 40 and 70. When `used` exceeds
// `available`, centred and right or bottom placement begin before `start`.
float Place(float start, float available, float used, int where) {
    if (where == 1)
        return start + (available - used) * 0.5f;
    if (where == 2)
        return start + available - used;
    return start;
}

void WrapParagraph(std::string_view paragraph, const TextLayoutRequest& r,
                   const TextMeasurer& measurer, std::vector<std::string>& lines) {
    if (!r.wordWrap) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    std::size_t start = 0;
    bool anyWord = false;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos)
            end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        // Repeated, leading and trailing spaces yield empty words, so wrapped text keeps single
        // spaces only.
        if (word.empty())
            continue;
        anyWord = true;
        // The first word of a line is taken without measuring, so a word wider than the area stays
        // whole on its own line.
        if (line.empty()) {
            line = word;
            continue;
        }
        std::string candidate = line + ' ' + std::string(word);
        if (measurer.LineWidth(candidate, r.font, r.fontSize) <= r.area.width) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    // An empty or all-space paragraph still adds one empty line, which keeps blank lines in the
    // text visible as height.
    if (!line.empty() || !anyWord)
        lines.push_back(std::move(line));
}

}  // namespace

std::vector<GuiTextLine> LayoutText(const TextLayoutRequest& r, const TextMeasurer& measurer) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = r.text.find('\n', start);
        WrapParagraph(r.text.substr(start, end == std::string_view::npos ? std::string_view::npos
                                                                         : end - start),
                      r, measurer, texts);
        if (end == std::string_view::npos)
            break;
        // May equal the text's length after a final newline, so "a\n" gives two lines, the second
        // empty.
        start = end + 1;
    }

    const float lineHeight = measurer.LineHeight(r.font, r.fontSize);
    const float total = lineHeight * static_cast<float>(texts.size());
    float y = Place(r.area.y, r.area.height, total, Row(r.alignment));

    std::vector<GuiTextLine> lines;
    lines.reserve(texts.size());
    for (std::string& text : texts) {
        const float width = measurer.LineWidth(text, r.font, r.fontSize);
        const float x = Place(r.area.x, r.area.width, width, Column(r.alignment));
        lines.push_back({std::move(text), {x, y, width, lineHeight}});
        y += lineHeight;
    }
    return lines;
}

}  // namespace engine
