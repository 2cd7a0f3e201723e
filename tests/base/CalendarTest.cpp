/*
 * Checks how Calendar works out Easter Sunday, accepts or refuses a season with its year, and lets
 * an edition set for the run replace configured values. The date tests call a static function,
 * while the others build a fresh Calendar on a test engine for each case, so no case inherits
 * state. Where an override is used it is set before Configure, and SeasonLine then shows the
 * resulting season and year as one text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "base/Calendar.h"
#include "support/TestSupport.h"

namespace game {
namespace {

TEST(Calendar, EasterSundayFollowsTheGregorianRuleAndIsEmptyOutsideItsYears) {
    EXPECT_EQ(Calendar::EasterSunday(2024), (GameTime{2024, 3, 31}));
    EXPECT_EQ(Calendar::EasterSunday(2025), (GameTime{2025, 4, 20}));
    // 1583 and 9999 are the first and last years that give a date; their neighbours 1582 and 10000
    // are among the refused years below.
    EXPECT_EQ(Calendar::EasterSunday(1583), (GameTime{1583, 4, 10}));
    EXPECT_EQ(Calendar::EasterSunday(9999), (GameTime{9999, 3, 28}));
    // Years the rule is not made for give no date (and never divide by zero or overflow).
    for (int year : {-4, 0, 1582, 10000, INT_MAX, INT_MIN})
        EXPECT_EQ(Calendar::EasterSunday(year), GameTime{}) << year;
}

TEST(Calendar, ASeasonYearOutsideTheRuleIsRefusedByNameAndNoSeasonRuns) {
    testing_support::TestEngine t;
    struct Case {
        Season season;
        int year;
        bool accepted;
    };
    const Case cases[] = {
        {Season::easter, -4, false},     {Season::easter, 2147483647, false},
        {Season::christmas, 0, false},   {Season::easter, 1582, false},
        {Season::easter, 10000, false},  {Season::easter, 1583, true},
        {Season::christmas, 9999, true}, {Season::undef, 0, true},  // no season, no year needed
    };
    for (const Case& c : cases) {
        Calendar calendar(t.engine());
        calendar.SetToday({2026, 12, 24});
        std::string error;
        EXPECT_EQ(calendar.Configure(c.season, c.year, error), c.accepted) << c.year;
        if (c.accepted) {
            EXPECT_EQ(error, "") << c.year;
            EXPECT_EQ(calendar.season(), c.season);
            // The remaining checks hold only for refused years.
            continue;
        }
        // The message has to contain the refused value itself, such as "seasonYear -4", so that
        // the wrong setting can be found.
        EXPECT_NE(error.find("seasonYear " + std::to_string(c.year)), std::string::npos) << error;
        // A refusal leaves no season behind: neither the season nor the year that was passed in
        // may show up afterwards.
        EXPECT_EQ(calendar.season(), Season::undef);
        EXPECT_FALSE(calendar.IsSeasonActive(c.season)) << c.year;
        EXPECT_EQ(calendar.SeasonLine(), "undef|0");
    }
}

TEST(Calendar, AnEditionChosenForTheRunReplacesOnlyThePartsItNames) {
    testing_support::TestEngine t;
    struct Case {
        std::optional<Season> season;
        std::optional<int> year;
        const char* line;
    };
    // All four combinations of given and absent parts are covered. Configure receives easter and
    // 2025 each time, so any other value in the expected line comes from the override.
    const Case cases[] = {
        {Season::christmas, 2030, "christmas|2030"},
        {std::nullopt, 2026, "easter|2026"},
        {Season::christmas, std::nullopt, "christmas|2025"},
        {std::nullopt, std::nullopt, "easter|2025"},
    };
    for (const Case& c : cases) {
        Calendar calendar(t.engine());
        calendar.OverrideEdition(c.season, c.year);
        std::string error;
        ASSERT_TRUE(calendar.Configure(Season::easter, 2025, error)) << error;
        EXPECT_EQ(calendar.SeasonLine(), c.line);
    }
    // Easter Sunday follows the year the run takes.
    Calendar calendar(t.engine());
    calendar.OverrideEdition(std::nullopt, 2024);
    std::string error;
    calendar.Configure(Season::easter, 2025, error);
    // The configured year 2025 would give 20 April, so this date shows that the override's 2024
    // was used.
    EXPECT_EQ(calendar.easterSunday(), (GameTime{2024, 3, 31}));
}

}  // namespace
}  // namespace game
