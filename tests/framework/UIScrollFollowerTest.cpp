/*
 * Moves the focus along a row of buttons wider than its view and checks that the scroll position
 * follows until the focused one is visible. The fixture builds the view, the content and the
 * scroll rect, then adds the follower and runs a frame before a test reads positions. The tests
 * only change the selection and run frames; the follower does the scrolling.
 */
#include <gtest/gtest.h>

#include "framework/ui/UIHorizontalScrollRect.h"
#include "framework/ui/UIVerticalScrollRect.h"
#include "platform/Strings.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform_ui/UiTestSupport.h"

namespace {

// A 200-unit-wide view over a row of eight 100-unit buttons.
class UIScrollFollowerTest : public ui_testing::UiTest {
  protected:
    UIScrollFollowerTest()
        : view(ImageElement("view", nullptr, 100, 100, 200, 100)),
          content(world().CreateObject("content", &view).AddComponent<engine::RectTransform>()),
          scroll(view.AddComponent<engine::ScrollRect>()) {
        view.AddComponent<engine::RectMask>();
        content.anchorMin = {0, 0};
        // The anchors stretch the content over the view's height, while its width of 800 comes
        // from sizeDelta. With the pivot at the left edge it extends to the right.
        content.anchorMax = {0, 1};
        content.pivot = {0, 0.5f};
        content.sizeDelta = {800, 0};
        scroll.content.object.target = content.object().handle();
        scroll.vertical = false;
        for (int i = 0; i < 8; ++i)
            buttons.push_back(&ButtonElement(engine::Concat({"b", std::to_string(i)}),
                                             &content.object(), 100.0f * static_cast<float>(i), 0,
                                             100, 100));
        view.AddComponent<framework::UIHorizontalScrollRect>();
        t.Frames(1);
    }
    // Gives a button's place relative to the view's left edge. Button 2 starts at x 200, just
    // outside the 200-unit view; a negative x lies past the left edge.
    engine::Rect Relative(int i) {
        const engine::Rect b = buttons[static_cast<std::size_t>(i)]
                                   ->object()
                                   .GetComponent<engine::RectTransform>()
                                   ->canvasRect();
        const engine::Rect v = view.GetComponent<engine::RectTransform>()->canvasRect();
        return {b.x - v.x, 0, b.width, b.height};
    }

    // Must stay first: members are initialised in declaration order, and content and scroll are
    // both created from the view.
    engine::SceneObject& view;
    engine::RectTransform& content;
    engine::ScrollRect& scroll;
    std::vector<engine::Button*> buttons;
};

}  // namespace

TEST_F(UIScrollFollowerTest, AFocusedElementPastTheRightEdgeScrollsIntoView) {
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
    events().SetSelected(&buttons[2]->object());  // x 200..300: outside on the right
    const float before = scroll.horizontalNormalizedPosition();
    t.Frames(1, 0.01f);
    const float step = scroll.horizontalNormalizedPosition() - before;
    // 32 / 200 * 4 * 0.01 is 0.0064 of the normalised range for one frame; 1e-4 allows for
    // rounding.
    EXPECT_GE(step, 32.0f / 200.0f * 4 * 0.01f - 1e-4f) << "at least 32 units' worth of speed";
    for (int f = 0; f < 200 && Relative(2).x + 100 > 200.5f; ++f)
        t.Frames(1, 0.01f);
    EXPECT_LE(Relative(2).x + 100, 201) << "inside the view";
    const float settled = scroll.horizontalNormalizedPosition();
    t.Frames(10, 0.01f);
    // The content overhangs the view by 600 units, so 0.02 allows a drift of 12 units.
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), settled, 0.02f) << "and it stays";

    events().SetSelected(&buttons[0]->object());
    for (int f = 0; f < 300 && Relative(0).x < -0.5f; ++f)
        t.Frames(1, 0.01f);
    EXPECT_GE(Relative(0).x, -1) << "back to the left end";
}
