/*
 * Checks game time, random numbers and calendar dates as plain objects without an engine. All
 * input is given by hand, as frame lengths, a seed or elapsed seconds, so the results are
 * repeatable.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Time.h"

using namespace engine;

TEST(Time, FixedStepsAccumulateAndScaleApplies) {
    Time t;
    t.SetFixedDeltaTime(0.02f);
    t.BeginFrame(0.05f, 0.05);
    // 0.05 s holds two steps of 0.02 and leaves 0.01, which carries over: 0.01 + 0.05 gives three
    // in the next frame.
    EXPECT_EQ(t.FixedStepsDue(), 2);
    t.BeginFrame(0.05f, 0.10);
    EXPECT_EQ(t.FixedStepsDue(), 3);  // 0.10 of game time = 5 steps in all
    t.SetTimeScale(0.5f);
    t.BeginFrame(0.1f, 0.2);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(t.frameCount(), 3);
}

TEST(Random, RangesStayInBoundsAndSeedsRepeat) {
    Random a(42), b(42);
    for (int i = 0; i < 10000; ++i) {
        const int n = a.Range(-3, 4);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 4);
        const float f = a.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        // b makes the same draws in the same order, so both generators stand at the same point
        // when NextBits compares them.
        b.Range(-3, 4);
        b.Range(1.0f, 2.0f);
    }
    EXPECT_EQ(a.NextBits(), b.NextBits());
    // An empty or reversed range gives back its first bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(3.0f, 1.0f), 3.0f);
}

TEST(Clock, DatesAndFixedClock) {
    // 2024 is a leap year, so February has a 29th but no 30th.
    EXPECT_FALSE(ParseDate("2024-02-30"));
    EXPECT_FALSE(ParseDate("24-1-1"));
    ASSERT_TRUE(ParseDate("2024-02-29"));
    const DateTime easter = *ParseDate("2024-03-31");
    EXPECT_EQ(easter.dayOfWeek(), 0);  // a Sunday
    DateTime start = easter;
    start.hour = 23;
    start.minute = 59;
    start.second = 30;
    FixedClock c(start);
    // 23:59:30 plus 45 s is 00:00:15 on the next day, which also crosses into April.
    c.SetElapsed(45);
    const DateTime next = c.Now();
    EXPECT_EQ(next.month, 4);
    EXPECT_EQ(next.day, 1);
    EXPECT_EQ(next.second, 15);
}
