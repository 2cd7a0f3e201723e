/*
 * Checks how play time is counted per day and when the parents' limit is reached. DailyLimit works
 * on the ParentSettings it is given, so tests set up and read the count through those settings.
 * The day is passed in with each call, which keeps the tests independent of the clock.
 */
#include <gtest/gtest.h>

#include "parents/DailyLimit.h"

namespace {

using game::DailyLimit;
using game::ParentSettings;

// Days are written as year, month and day digits, the form DayNumber gives.
constexpr int kToday = 20270303;
constexpr int kTomorrow = 20270304;

// Plays `seconds` in steps of a 60th of a second, as the game counts its frames.
void Play(DailyLimit& limit, int day, float seconds) {
    for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames)
        limit.AddPlay(day, 1.0f / 60.0f);
}

TEST(DailyLimit, FifteenMinutesOfPlayReachIt) {
    ParentSettings s;
    s.dailyLimitMinutes = 15;
    DailyLimit limit(s);
    // 899 seconds, just under the limit of 900. The 1.5 seconds that follow bring it to 900.5,
    // which leaves room for float rounding over some 54,000 additions.
    Play(limit, kToday, 14 * 60 + 59);
    EXPECT_FALSE(limit.Reached(kToday));
    Play(limit, kToday, 1.5f);
    EXPECT_TRUE(limit.Reached(kToday));
}

// The default limit of 0 minutes means no limit, even after 23 hours.
TEST(DailyLimit, OffIsNeverReached) {
    ParentSettings s;
    DailyLimit limit(s);
    limit.AddPlay(kToday, 23 * 3600);
    EXPECT_FALSE(limit.Reached(kToday));
}

TEST(DailyLimit, ANewDayStartsFromZero) {
    ParentSettings s;
    s.dailyLimitMinutes = 15;
    s.playDay = kToday;
    s.playedSeconds = 900;
    DailyLimit limit(s);
    EXPECT_TRUE(limit.Reached(kToday));
    // Yesterday's play is no play today, before and after the count moves on.
    EXPECT_FALSE(limit.Reached(kTomorrow));
    // True only when the count moves to another day; asking again for the same day changes
    // nothing.
    EXPECT_TRUE(limit.StartDay(kTomorrow));
    EXPECT_FALSE(limit.StartDay(kTomorrow));
    EXPECT_EQ(s.playedSeconds, 0);
    EXPECT_EQ(s.playDay, kTomorrow);
    EXPECT_FALSE(limit.Reached(kTomorrow));
}

TEST(DailyLimit, LiftedOnlyForTheDayItWasLiftedFor) {
    ParentSettings s;
    s.dailyLimitMinutes = 30;
    DailyLimit limit(s);
    Play(limit, kToday, 1801);
    ASSERT_TRUE(limit.Reached(kToday));
    limit.LiftFor(kToday);
    Play(limit, kToday, 600);
    EXPECT_FALSE(limit.Reached(kToday));
    Play(limit, kTomorrow, 1801);
    EXPECT_TRUE(limit.Reached(kTomorrow));
}

TEST(DailyLimit, ADayNeverHoldsMoreThanADay) {
    ParentSettings s;
    DailyLimit limit(s);
    limit.AddPlay(kToday, 20 * 3600);
    limit.AddPlay(kToday, 20 * 3600);
    limit.AddPlay(kToday, -50);
    // 20 and 20 hours stop at 24, and the negative time is ignored; otherwise the sum would end 50
    // seconds lower.
    EXPECT_EQ(s.playedSeconds, 24 * 3600);
}

}  // namespace
