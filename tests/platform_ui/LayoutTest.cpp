/*
 * Checks how anchors, pivot, offset and size turn into rectangles, in canvas space and in window
 * space. Tests set the fields of a rectangle under the fixture's canvas and read the result at
 * once; a frame is run only after the screen itself changes size. A rectangle depends on its
 * parent's rectangle and on the canvas scale, so changing the canvas moves the whole tree.
 */
#include "UiTestSupport.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

// The size is the parent's span between the anchors plus sizeDelta, and the pivot is the point of
// the rectangle that the position moves. Centred case: the anchor (640, 360) plus (10, 20) is
// (650, 380), and taking off half of 100 x 50 gives (600, 355). Stretched case: 1280 - 20 = 1260
// wide, with the missing 20 split evenly into a margin of 10 on each side.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // canvas space, inside a 1280 x 720 screen
};

class LayoutTest : public ui_testing::UiTest {};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    const LayoutCase cases[] = {
        {"centred, fixed size",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {600, 355, 100, 50}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {10, 20, 1260, 680}},
        {"top right corner, pivot at its own corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {100, 50},
         {1175, 665, 100, 50}},
        {"bottom left", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0, 200, 100}},
        {"strip along the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
        {"left half, shifted", {0, 0}, {.5f, 1}, {0, .5f}, {30, 0}, {0, 0}, {30, 0, 640, 720}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject& o = world().CreateObject(c.what, &canvasObject);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.sizeDelta;
        // No frame has run since the fields were written, so the rectangle has to reflect their
        // present values.
        EXPECT_EQ(rect.canvasRect(), c.expected);
    }
}

TEST_F(LayoutTest, ChildrenLayOutInTheirParentAndTheCanvasScaleAppliesToUnits) {
    engine::SceneObject& panel = Element("panel", nullptr, 100, 100, 400, 300);
    // Objects without a rectangle pass their parent's rectangle on.
    engine::SceneObject& group = world().CreateObject("group", &panel);
    auto& child = world().CreateObject("child", &group).AddComponent<RectTransform>();
    // Both anchors sit at the panel's bottom right corner, (500, 100). The offset leads to (490,
    // 110), and the pivot makes that the child's own bottom right corner, so x is 490 - 50 = 440.
    child.anchorMin = {1, 0};
    child.anchorMax = {1, 0};
    child.pivot = {1, 0};
    child.anchoredPosition = {-10, 10};
    child.sizeDelta = {50, 20};
    EXPECT_EQ(child.canvasRect(), (Rect{440, 110, 50, 20}));
    // Window pixels count from the top: 720 - 110 - 20.
    EXPECT_EQ(child.windowRect(), (Rect{440, 590, 50, 20}));

    canvas->scaleFactor = 2;
    EXPECT_EQ(panel.GetComponent<RectTransform>()->canvasRect(), (Rect{200, 200, 800, 600}));
    // Offsets scale along with sizes: the panel's right edge is now 1000, less 20 for the offset
    // and 100 for the width.
    EXPECT_EQ(child.canvasRect(), (Rect{880, 220, 100, 40}));

    // A reference resolution fits itself into the screen: 640 x 480 into 1280 x 720 is 1.5.
    canvas->referenceResolution = {640, 480};
    // The width would allow 2 and the height 1.5, and the smaller keeps the reference area on
    // screen. It replaces the scale factor of 2 set above, so 100 becomes 150 and not 300.
    EXPECT_FLOAT_EQ(canvas->effectiveScale(), 1.5f);
    EXPECT_EQ(panel.GetComponent<RectTransform>()->canvasRect(), (Rect{150, 150, 600, 450}));
}

TEST_F(LayoutTest, TheRootCanvasCoversTheScreenAndFollowsItsSize) {
    auto& rect = canvasObject.AddComponent<RectTransform>();
    // Ignored on a root canvas, whose rectangle is the screen.
    rect.sizeDelta = {10, 10};
    EXPECT_EQ(rect.canvasRect(), (Rect{0, 0, 1280, 720}));
    // The reference cast throws if the engine runs with another kind of video.
    dynamic_cast<engine::HeadlessVideo&>(t.engine().video()).Resize(800, 600);
    t.Frames(1);
    EXPECT_EQ(rect.canvasRect(), (Rect{0, 0, 800, 600}));
}

TEST_F(LayoutTest, SetSizeKeepsTheSizeWhateverTheAnchorsSpan) {
    engine::SceneObject& panel = Element("panel", nullptr, 0, 0, 400, 300);
    auto& child = world().CreateObject("child", &panel).AddComponent<RectTransform>();
    child.anchorMin = {0, 0};
    child.anchorMax = {0.5f, 1};
    // The anchors already span 200 x 300, so sizeDelta has to become (-100, -200). Writing 100 x
    // 100 into it directly would give 300 x 400.
    child.SetSize({100, 100});
    EXPECT_FLOAT_EQ(child.canvasRect().width, 100);
    EXPECT_FLOAT_EQ(child.canvasRect().height, 100);
}

}  // namespace
