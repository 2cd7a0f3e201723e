/*
 * Checks that the parents' settings survive a write and a read through the preferences, and that
 * damaged values are refused one by one. Read returns usable settings in either case and adds a
 * line to the problems list for a value it refuses. The last tests cover the choices of the daily
 * limit and the day numbers that the settings store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parents/ParentSettings.h"
#include "platform/Preferences.h"

namespace {

using game::ParentSettings;

// Read accepts a language only from this list, which is why "xx" is refused below.
const std::vector<std::string> kLanguages = {"en", "de", "jp"};

TEST(ParentSettings, WrittenSettingsReadBackTheSame) {
    ParentSettings s;
    s.dailyLimitMinutes = 45;
    s.calmMode = true;
    s.language = "jp";
    s.soundVolume = 0.25f;
    s.musicVolume = 0.75f;
    // The two days differ, so a mix-up of their keys would show when they are read back.
    s.playDay = 20270303;
    s.playedSeconds = 812.5f;
    s.liftedDay = 20270302;
    engine::Preferences preferences;
    s.Write(preferences);
    std::vector<std::string> problems;
    const ParentSettings back = ParentSettings::Read(preferences, kLanguages, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back.dailyLimitMinutes, 45);
    EXPECT_TRUE(back.calmMode);
    EXPECT_EQ(back.language, "jp");
    EXPECT_FLOAT_EQ(back.soundVolume, 0.25f);
    EXPECT_FLOAT_EQ(back.musicVolume, 0.75f);
    EXPECT_EQ(back.playDay, 20270303);
    EXPECT_FLOAT_EQ(back.playedSeconds, 812.5f);
    EXPECT_EQ(back.liftedDay, 20270302);
}

// A value out of its range or of the wrong kind is ignored with a line naming its key; the
// other settings are read all the same.
TEST(ParentSettings, RefusedValuesKeepTheDefaultAndNameTheirKey) {
    struct Case {
        const char* key;
        // Stores a bad value under the key. Each lambda captures nothing, so it converts to this
        // plain function pointer.
        void (*store)(engine::Preferences&, const char* key);
    };
    // The values fail in different ways: 17 is a number but not one of the limit's choices, "15"
    // is text where a number belongs, 20270230 names a 30th of February, and 1e9 seconds is far
    // more than a day holds.
    const Case cases[] = {
        {"ParentsDailyLimit", [](engine::Preferences& p, const char* k) { p.SetInt(k, 17); }},
        {"ParentsDailyLimit", [](engine::Preferences& p, const char* k) { p.SetInt(k, -15); }},
        {"ParentsDailyLimit", [](engine::Preferences& p, const char* k) { p.SetString(k, "15"); }},
        {"ParentsCalmMode", [](engine::Preferences& p, const char* k) { p.SetInt(k, 2); }},
        {"ParentsLanguage", [](engine::Preferences& p, const char* k) { p.SetString(k, "xx"); }},
        {"ParentsLanguage", [](engine::Preferences& p, const char* k) { p.SetInt(k, 3); }},
        {"Sound Volume", [](engine::Preferences& p, const char* k) { p.SetFloat(k, 1.5f); }},
        {"Music Volume", [](engine::Preferences& p, const char* k) { p.SetFloat(k, -0.1f); }},
        {"ParentsPlayDay", [](engine::Preferences& p, const char* k) { p.SetInt(k, 20270230); }},
        {"ParentsPlayedSeconds",
         [](engine::Preferences& p, const char* k) { p.SetFloat(k, -5.0f); }},
        {"ParentsPlayedSeconds",
         [](engine::Preferences& p, const char* k) { p.SetFloat(k, 1e9f); }},
        {"ParentsLiftedDay", [](engine::Preferences& p, const char* k) { p.SetInt(k, 7); }},
    };
    const ParentSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Preferences preferences;
        preferences.SetInt("ParentsDailyLimit", 30);
        preferences.SetString("ParentsLanguage", "de");
        // Runs after the two good values are stored, so a case about the limit or the language
        // overwrites the good one and the other must still be read.
        c.store(preferences, c.key);
        std::vector<std::string> problems;
        const ParentSettings s = ParentSettings::Read(preferences, kLanguages, problems);
        // One bad value gives exactly one line, and keys that were never stored give none. It is
        // an ASSERT because the next line reads problems[0].
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.key), std::string::npos) << problems[0];
        const std::string key = c.key;
        // A refused limit falls back to 0, which is off, and not to the 30 stored before it.
        EXPECT_EQ(s.dailyLimitMinutes, key == "ParentsDailyLimit" ? 0 : 30);
        EXPECT_EQ(s.language, key == "ParentsLanguage" ? "" : "de");
        // These settings are either refused or never stored, so in each case they must equal the
        // defaults.
        EXPECT_EQ(s.calmMode, defaults.calmMode);
        EXPECT_EQ(s.soundVolume, defaults.soundVolume);
        EXPECT_EQ(s.musicVolume, defaults.musicVolume);
        EXPECT_EQ(s.playDay, defaults.playDay);
        EXPECT_EQ(s.playedSeconds, defaults.playedSeconds);
        EXPECT_EQ(s.liftedDay, defaults.liftedDay);
    }
}

TEST(ParentSettings, TheLimitGoesRoundItsChoices) {
    std::vector<int> seen;
    int minutes = 0;
    for (int i = 0; i < 6; ++i)
        seen.push_back(minutes = ParentSettings::NextLimit(minutes));
    // Six steps from 0 pass through each choice and once round the end, from 60 to 0 and on to 15.
    EXPECT_EQ(seen, (std::vector<int>{15, 30, 45, 60, 0, 15}));
    // A value that is not among the choices goes to 0, so the cycle can be entered again from
    // there.
    EXPECT_EQ(ParentSettings::NextLimit(17), 0);
}

// A day number is year * 10000 + month * 100 + day, so 3 March 2027 gives 20270303. 0 stands for
// no such date: 2028 is a leap year and has a 29 February, 2027 has not.
TEST(ParentSettings, DayNumbersOnlyForRealDates) {
    EXPECT_EQ(game::DayNumber(2027, 3, 3), 20270303);
    EXPECT_EQ(game::DayNumber(2028, 2, 29), 20280229);
    EXPECT_EQ(game::DayNumber(2027, 2, 29), 0);
    EXPECT_EQ(game::DayNumber(2027, 13, 1), 0);
}

}  // namespace
