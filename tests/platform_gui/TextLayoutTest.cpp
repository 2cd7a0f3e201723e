/*
 * Runs LayoutText over a table of texts and compares the text and rectangle of each resulting
 * line. The area starts at the origin, is 60 high and uses font size 10 throughout, so the cases
 * vary just in text, alignment, wrapping and width.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/TextLayout.h"

using namespace engine;

namespace {

// With the approximate measurer at size 10 a character is 5 wide and a line 12 high.
struct LayoutCase {
    const char* text;
    TextAnchor alignment;
    bool wrap;
    float areaWidth;
    std::vector<GuiTextLine> lines;
};

// Centred, "abcd" is 20 wide: x is (100 - 20) / 2 = 40 and y is (60 - 12) / 2 = 24. "aaaa bbbb"
// takes 45 of 50, so "cccc" wraps. Lines too wide for the area get a negative x: 50 - 70 = -20.
const LayoutCase kCases[] = {
    {"abcd", TextAnchor::UpperLeft, false, 100, {{"abcd", {0, 0, 20, 12}}}},
    {"abcd", TextAnchor::MiddleCenter, false, 100, {{"abcd", {40, 24, 20, 12}}}},
    {"abcd", TextAnchor::LowerRight, false, 100, {{"abcd", {80, 48, 20, 12}}}},
    {"aaaa bbbb cccc",
     TextAnchor::UpperLeft,
     true,
     50,
     {{"aaaa bbbb", {0, 0, 45, 12}}, {"cccc", {0, 12, 20, 12}}}},
    {"abcdefghijklmn  xy",  // a word wider than the area keeps a line of its own
     TextAnchor::UpperRight,
     true,
     50,
     {{"abcdefghijklmn", {-20, 0, 70, 12}}, {"xy", {40, 12, 10, 12}}}},
    {"aaaa bbbb cccc",
     TextAnchor::MiddleCenter,
     false,
     50,
     {{"aaaa bbbb cccc", {-10, 24, 70, 12}}}},
    {"a\n\nb",
     TextAnchor::LowerLeft,
     false,
     100,
     {{"a", {0, 24, 5, 12}}, {"", {0, 36, 0, 12}}, {"b", {0, 48, 5, 12}}}},
    {"\xC3\xA4\xC3\xB6", TextAnchor::UpperLeft, false, 100, {{"\xC3\xA4\xC3\xB6", {0, 0, 10, 12}}}},
};

}  // namespace

TEST(TextLayout, LinesAreBrokenAndPlacedByTheAlignment) {
    const ApproximateTextMeasurer measurer;
    for (const LayoutCase& c : kCases) {
        const auto lines =
            LayoutText({c.text, {0, 0, c.areaWidth, 60}, c.alignment, c.wrap, "", 10}, measurer);
        // Stops the test on a mismatch, as the loop below indexes both lists.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i].text) << c.text;
            EXPECT_EQ(lines[i].rect, c.lines[i].rect) << c.text << " line " << i;
        }
    }
}
