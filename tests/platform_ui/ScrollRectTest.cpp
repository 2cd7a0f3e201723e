#include "UiTestSupport.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

using engine::RectTransform;
using engine::Scrollbar;
using engine::ScrollRect;

namespace {

// A viewport of 200 x 100 at (100, 100) over a content list 400 high, its top at the view's top,
// with a vertical scroll bar.
class ScrollRectTest : public ui_testing::UiTest {
  protected:
    ScrollRectTest()
        : view(ImageElement("view", nullptr, 100, 100, 200, 100)),
          content(world().CreateObject("content", &view).AddComponent<RectTransform>()),
          scroll(view.AddComponent<ScrollRect>()),
          bar(ImageElement("bar", nullptr, 300, 100, 20, 100).AddComponent<Scrollbar>()),
          handle(world().CreateObject("handle", &bar.object()).AddComponent<RectTransform>()) {
        view.AddComponent<engine::RectMask>();
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.pivot = {0.5f, 1};
        content.sizeDelta = {0, 400};
        scroll.content.object.target = content.object().handle();
        scroll.horizontal = false;
        scroll.verticalScrollbar.object.target = bar.object().handle();
        handle.SetStretchToParent();
        bar.handleRect.object.target = handle.object().handle();
        bar.direction = engine::ScrollbarDirection::BottomToTop;
        t.Frames(1);
    }
    float ContentBottom() { return content.canvasRect().y; }

    engine::SceneObject& view;
    RectTransform& content;
    ScrollRect& scroll;
    Scrollbar& bar;
    RectTransform& handle;
};

TEST_F(ScrollRectTest, TheNormalisedPositionRunsFromTheBottomToTheTopOfTheContent) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);  // starts at the top
    struct Case {
        float set;
        float reads;
        float contentBottom;  // the view's bottom is at 100, 300 of the content are hidden
    };
    const Case cases[] = {{0, 0, 100}, {0.5f, 0.5f, -50}, {1, 1, -200}, {2, 1, -200}, {-1, 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        scroll.SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), c.reads, 1e-5);
        EXPECT_NEAR(ContentBottom(), c.contentBottom, 1e-3);
    }
}

TEST_F(ScrollRectTest, ContentThatFitsCannotScroll) {
    content.sizeDelta = {0, 50};
    const float bottom = ContentBottom();
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(ContentBottom(), bottom);
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, TheScrollBarShowsThePositionAndMovesTheContent) {
    EXPECT_FLOAT_EQ(bar.size(), 0.25f);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    // The handle's anchors cover the top quarter of the bar.
    EXPECT_FLOAT_EQ(handle.anchorMin.y, 0.75f);
    EXPECT_FLOAT_EQ(handle.anchorMax.y, 1);

    std::vector<engine::Vec2> reported;
    scroll.onValueChanged.AddListener([&](engine::Vec2 p) { reported.push_back(p); });
    bar.SetValue(0);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-5);
    EXPECT_NEAR(ContentBottom(), 100, 1e-3);
    t.Frames(1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0, 1e-5);

    // Pressing the bar below its handle jumps there.
    scroll.SetVerticalNormalizedPosition(1);
    t.Frames(1);
    Tap({310, 112});
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-5);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBoundsAndCancelsTheClickUnderTheFinger) {
    engine::SceneObject& item = world().CreateObject("item", &content.object());
    auto& itemRect = item.AddComponent<RectTransform>();
    itemRect.SetStretchToParent();
    item.AddComponent<engine::Image>();
    item.AddComponent<engine::Button>().onClick.AddListener([this] { clicked.push_back("item"); });

    Down({150, 150});
    Move({150, 210});  // the content follows the finger 60 up
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.8f, 1e-5);
    EXPECT_TRUE(scroll.dragging());
    Move({150, 700});  // far past the bottom end: held at it
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-5);
    Up({150, 700});
    EXPECT_FALSE(scroll.dragging());
    EXPECT_TRUE(clicked.empty());

    // A tap on the item still clicks it; the wheel scrolls by the sensitivity.
    Tap({150, 150});
    EXPECT_EQ(clicked, (std::vector<std::string>{"item"}));
    scroll.scrollSensitivity = 30;
    EXPECT_TRUE(events().ProcessScroll({150, 150}, {0, 1}));  // wheel up: towards the top
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.1f, 1e-5);
}

TEST_F(ScrollRectTest, TheMaskClipsDrawingAndPointerHits) {
    // The item reaches from the view's top down past its bottom edge.
    engine::SceneObject& item = ImageElement("item", &content.object(), 0, 0, 200, 400);
    const engine::UiDrawList list = canvases().BuildDrawList();
    const engine::UiDrawCommand* c = list.Find("item");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->clipped);
    EXPECT_EQ(c->clipRect, (engine::Rect{100, 520, 200, 100}));  // window pixels
    // Below the view the item is not hit.
    const auto hits = canvases().RaycastAll({150, 50});
    for (const auto& hit : hits)
        EXPECT_NE(hit.gameObject(), &item);
}

}  // namespace
