/*
 * Checks two sets of rules: the state a gift shows for a given season, date and list of opened
 * ids, and the snow emission rate over time. The gift tests go through one helper that sets up a
 * calendar and asks the rule function. The snow tests feed time steps and shake values to an
 * object that keeps its rate between calls, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Calendar.h"
#include "seasons/GiftRules.h"
#include "seasons/SnowRate.h"
#include "support/TestSupport.h"

namespace game {
namespace {

using State = SpecialGiftState;

class GiftRules : public ::testing::Test {
  protected:
    GiftRules() {
        ChristmasGifts sock;
        sock.id = "advent_06";
        sock.day = 6;
        christmas.push_back(sock);
        SpecialGiftInfo egg;
        egg.id = "easter_egg_01";
        easter.push_back(egg);
    }
    State StateOn(Season season, GameTime today, SpecialGiftType type, const char* id,
                  const std::vector<std::string>& opened = {}) {
        // A new calendar per call keeps one date from influencing the next. The season year stays
        // 2018 even for days in January 2019, which still count towards the Christmas season of
        // the year before.
        Calendar calendar(t.engine());
        std::string error;
        EXPECT_TRUE(calendar.Configure(season, 2018, error));
        calendar.SetToday(today);
        return GiftStateFor(type, id, calendar, opened, christmas, easter);
    }

    testing_support::TestEngine t;
    std::vector<ChristmasGifts> christmas;
    std::vector<SpecialGiftInfo> easter;
};

TEST_F(GiftRules, AnAdventSockOpensOnItsDayAndStaysEmptyOnceOpened) {
    const auto sock = SpecialGiftType::christmas_sock;
    const std::vector<std::string> opened = {"advent_06"};
    EXPECT_EQ(StateOn(Season::christmas, {2018, 11, 20}, sock, "advent_06"), State::closed);
    EXPECT_EQ(StateOn(Season::christmas, {2018, 12, 5}, sock, "advent_06"), State::closed);
    EXPECT_EQ(StateOn(Season::christmas, {2018, 12, 6}, sock, "advent_06"), State::full);
    EXPECT_EQ(StateOn(Season::christmas, {2018, 12, 6}, sock, "advent_06", opened), State::empty);
    // After the turn of the year an unopened sock is closed again, not full, while an opened one
    // stays empty: having been opened outranks the date.
    EXPECT_EQ(StateOn(Season::christmas, {2019, 1, 3}, sock, "advent_06"), State::closed);
    EXPECT_EQ(StateOn(Season::christmas, {2019, 1, 3}, sock, "advent_06", opened), State::empty);
}

TEST_F(GiftRules, GiftsOutsideTheirSeasonOrWithoutContentAreHidden) {
    // The id is listed and the type is valid, but the season is Easter. The next two checks keep
    // the season and spoil the id, then the type.
    EXPECT_EQ(StateOn(Season::easter, {2018, 12, 6}, SpecialGiftType::christmas_gift, "advent_06"),
              State::invisible);
    EXPECT_EQ(StateOn(Season::christmas, {2018, 12, 6}, SpecialGiftType::christmas_gift, "x"),
              State::invisible);
    EXPECT_EQ(StateOn(Season::christmas, {2018, 12, 6}, SpecialGiftType::undef, "advent_06"),
              State::invisible);
}

TEST_F(GiftRules, AnEasterGiftAppearsOnEasterSunday) {
    // Easter Sunday 2018 was the first of April.
    const auto egg = SpecialGiftType::easter_gift;
    // A sock is shown closed before its day, but an Easter gift is not shown at all.
    EXPECT_EQ(StateOn(Season::easter, {2018, 3, 31}, egg, "easter_egg_01"), State::invisible);
    EXPECT_EQ(StateOn(Season::easter, {2018, 4, 1}, egg, "easter_egg_01"), State::full);
    EXPECT_EQ(StateOn(Season::easter, {2018, 4, 2}, egg, "easter_egg_01", {"easter_egg_01"}),
              State::empty);
}

TEST(SnowRate, EqualShakeThresholdsAreAStepToTheFullRate) {
    SnowRate::Tuning tuning;
    tuning.minEmissionRate = 0;
    tuning.maxEmissionRate = 40;
    // Switches the opening burst off, so the rate comes from shaking alone.
    tuning.startEmissionRateStart = 0;
    SnowRate snow(tuning);
    EXPECT_EQ(snow.Step(0.02f, 0.59f), 0);
    // The rate jumps to 40 within a step of 0.02 s. With equal thresholds there is no range to
    // interpolate over, so reaching the threshold gives the full rate at once.
    EXPECT_FLOAT_EQ(snow.Step(0.02f, 0.6f), 40);
    // Still again: it thins by a third of the full rate per second.
    EXPECT_FLOAT_EQ(snow.Step(0.5f, 0), 40 - 40 * 0.33f * 0.5f);
}

TEST(SnowRate, ARampBetweenThresholdsGrowsWithTheShake) {
    SnowRate::Tuning tuning;
    tuning.minEmissionRate = 0;
    tuning.maxEmissionRate = 100;
    tuning.minShakeDiff = 1;
    tuning.maxShakeDiff = 3;
    tuning.startEmissionRateStart = 0;
    SnowRate snow(tuning);
    // A shake of 2 lies halfway between 1 and 3, so the rate grows at half of 100 per second, and
    // 0.1 s adds 5.
    EXPECT_FLOAT_EQ(snow.Step(0.1f, 2), 0.1f * 100 * 0.5f);
}

TEST(SnowRate, TheOpeningBurstFadesAfterItsDuration) {
    SnowRate snow(SnowRate::Tuning{});  // 20 per second for 5 s, then fading over 10 s
    EXPECT_FLOAT_EQ(snow.Step(1, 0), 20);
    // Time adds up over the calls. At 10 s the fade is 5 s old and half of the 20 is left, so 10;
    // the next step reaches 15 s, where the fade ends.
    EXPECT_FLOAT_EQ(snow.Step(9, 0), 20 * 5.0f / 10);
    EXPECT_FLOAT_EQ(snow.Step(5, 0), 0);
}

}  // namespace
}  // namespace game
