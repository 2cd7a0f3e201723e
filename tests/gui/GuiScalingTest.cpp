/*
 * Checks the arithmetic that maps a window of any size onto a 1024 x 768 reference, then the
 * service that watches for size changes, then a rectangle that slides between two places. The
 * first two tests call Compute directly with plain numbers and need no engine. The service test
 * runs a test engine, because there the frames trigger the recomputation and the subscribers'
 * calls. The sliding test feeds its own time steps, so its positions are exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gui/GuiScaling.h"
#include "gui/UIpos.h"
#include "support/TestSupport.h"

using game::GuiScalingValues;

namespace {

// The factor is the smaller of longer side / 1024 and shorter side / 768, so the whole reference
// fits. For 1280 x 1024 that is min(1.25, 1.333) = 1.25, which leaves 1024 x 819.2 scaled units.
TEST(GuiScaling, FitsTheReferenceIntoEveryScreen) {
    struct Case {
        float width, height;
        float factor, scaledWidth, scaledHeight;
    };
    const Case cases[] = {
        {1280, 720, 0.9375f, 1365.333f, 768},
        {720, 1280, 0.9375f, 1365.333f, 768},  // portrait: the longer side is the width
        {1920, 1080, 1.40625f, 1365.333f, 768},
        {1280, 1024, 1.25f, 1024, 819.2f},
        {2048, 1536, 2, 1024, 768},
        {0, 0, 1, 0, 0},      // no screen yet: reference units, nothing divided by zero
        {800, 0, 1, 800, 0},  // a collapsed window
    };
    for (const Case& c : cases) {
        const GuiScalingValues v = GuiScalingValues::Compute(c.width, c.height);
        EXPECT_NEAR(v.factor, c.factor, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(v.scaledWidth, c.scaledWidth, 1e-2) << c.width << "x" << c.height;
        EXPECT_NEAR(v.scaledHeight, c.scaledHeight, 1e-2) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v.matrix[0][0], c.factor);
        EXPECT_FLOAT_EQ(v.matrix[2][2], 1);
        EXPECT_TRUE(std::isfinite(v.scaledDiagonal) && std::isfinite(v.scaledScreenSquare.x));
    }
    // The square is as wide as the scaled height and centred across the width: (1365.333 - 768) /
    // 2 = 298.667.
    const GuiScalingValues v = GuiScalingValues::Compute(1280, 720);
    EXPECT_NEAR(v.scaledScreenSquare.x, 298.667f, 1e-2);
    EXPECT_FLOAT_EQ(v.scaledScreenSquare.width, 768);
    EXPECT_FLOAT_EQ(v.realScreenRect.width, 1280);
}

TEST(GuiScaling, FingerAndRectangleHelpersUseScaledUnits) {
    const GuiScalingValues v = GuiScalingValues::Compute(1280, 720);
    // p = (100 / 0.9375 - 100, (720 - 700) / 0.9375 - 10) = (6.67, 11.33)
    EXPECT_TRUE(v.IsFingerInScaledRect({100, 700}, {100, 10, 20, 20}, 720));
    // The same finger, 6.67 units in and 11.33 down, misses a width of 5 here and a height of 11
    // below.
    EXPECT_FALSE(v.IsFingerInScaledRect({100, 700}, {100, 10, 5, 20}, 720));
    EXPECT_FALSE(v.IsFingerInScaledRect({100, 700}, {100, 10, 20, 11}, 720));
    // A portrait window counts from its own top: (1024 - 1000) / 1 - 10 = 14.
    const GuiScalingValues portrait = GuiScalingValues::Compute(768, 1024);
    EXPECT_TRUE(portrait.IsFingerInScaledRect({100, 1000}, {90, 10, 20, 20}, 1024));
    EXPECT_FALSE(portrait.IsFingerInScaledRect({100, 1000}, {90, 10, 20, 12}, 1024));

    // A position of 0 centres the rectangle: (1365.333 - 200) / 2 = 582.667 and (768 - 100) / 2 =
    // 334. In the next call a size of 0 or -1 stretches over the full screen.
    const engine::Rect centred = v.CreateRectScaled(0, 0, 200, 100);
    EXPECT_NEAR(centred.x, 582.667f, 1e-2);
    EXPECT_FLOAT_EQ(centred.y, 334);
    const engine::Rect full = v.CreateRectScaled(10, 20, 0, -1);
    EXPECT_FLOAT_EQ(full.x, 10);
    EXPECT_NEAR(full.width, 1365.333f, 1e-2);
    EXPECT_FLOAT_EQ(full.height, 768);
}

TEST(GuiScaling, SizeChangeRecomputesAndNotifiesInOrder) {
    testing_support::TestEngine t;
    auto* service = game::GuiScaling::service();
    ASSERT_NE(service, nullptr);
    EXPECT_FLOAT_EQ(game::GuiScaling::realWidth(), 1280);
    std::vector<int> calls;
    service->SubscribeResolutionChange([&] { calls.push_back(1); });
    const int second = service->SubscribeResolutionChange([&] { calls.push_back(2); });
    // Subscribing alone calls nobody, nor do frames in which the size stays the same.
    t.Frames(2);
    EXPECT_TRUE(calls.empty());
    t.engine().input().SetScreenSize(2048, 1536);
    t.Frames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(game::GuiScaling::factor(), 2);
    service->UnsubscribeResolutionChange(second);
    t.engine().input().SetScreenSize(1280, 720);
    t.Frames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    // A portrait window is one change, however many frames it stays; turning it is another.
    // (Watched directly: a frame puts back the test video's own size.)
    t.engine().input().SetScreenSize(768, 1024);
    for (int frame = 0; frame < 3; ++frame)
        service->Watch();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 1}));
    // Turned, the window has the same factor and scaled size as before, so a watcher comparing
    // only those would miss this change.
    t.engine().input().SetScreenSize(1024, 768);
    service->Watch();
    service->Watch();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 1, 1}));
}

TEST(UIpos, SlidesBetweenOffAndOn) {
    game::UIpos pos({100, 0, 50, 50}, {0, 0, 10, 10}, 2, false);
    EXPECT_EQ(pos.GetRect(), (engine::Rect{0, 0, 10, 10}));
    EXPECT_FALSE(pos.IsVisible());
    EXPECT_FALSE(pos.Update(0.1f));  // off and staying off: nothing moves
    pos.SetOnOff(true);
    EXPECT_TRUE(pos.IsVisible());
    // 0.25 s at speed 2 is half the way: x from 0 to 100 gives 50, the sides from 10 to 50 give
    // 30.
    EXPECT_TRUE(pos.Update(0.25f));
    EXPECT_EQ(pos.GetRect(), (engine::Rect{50, 0, 30, 30}));
    EXPECT_FALSE(pos.IsReady());
    EXPECT_TRUE(pos.Update(0.25f));
    EXPECT_TRUE(pos.IsReady());
    EXPECT_EQ(pos.GetRect(), pos.GetRectTarget());
    EXPECT_TRUE(pos.IsIn({150, 50}));  // edges count
    EXPECT_FALSE(pos.IsIn({151, 50}));
    EXPECT_FALSE(pos.Update(0.1f));

    // On the way out it counts as visible until it arrives: 0.4 s takes the progress from 1 to
    // 0.2, and the second step is held at 0.
    pos.SetOnOff(false);
    EXPECT_TRUE(pos.Update(0.4f));
    EXPECT_TRUE(pos.IsVisible());
    EXPECT_FALSE(pos.IsReady());
    EXPECT_TRUE(pos.Update(0.4f));  // overshoots below 0 by one step
    EXPECT_FALSE(pos.IsVisible());
    EXPECT_FLOAT_EQ(pos.GetProgress(), 0);
    EXPECT_EQ(pos.GetRect(), pos.GetRectStart());
}

}  // namespace
