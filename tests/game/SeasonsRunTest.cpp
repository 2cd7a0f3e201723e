#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRunner.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

using game_run::Outcome;

// Runs of the shipped game (the Easter 2025 edition) with a savegame of its own, checked through
// the trace and the savegame.
class SeasonsRun : public ::testing::Test {
  protected:
    void WriteSave(const std::string& giftsLine, const std::string& dekoLine,
                   const std::string& userDecoLine) {
        const std::string text =
            "8\n10|1|0|0|0|0|0|0\n3|toy_bone|2|rug_red|1|lamp_moon|1|\n"
            "11|0|1|0|1|1|0|1|1|1|0|0|\n" +
            giftsLine + "\n" + dekoLine + "\n" + userDecoLine + "\n12.5";
        std::filesystem::create_directories(SaveFile().parent_path());
        ASSERT_TRUE(engine::files::WriteUtf16Text(SaveFile(), text));
    }
    Outcome Run(const std::string& date) {
        Outcome r =
            game_run::PlayScript(dir.path(), "wait 2.5\ntap 640 420\nwait 4\n", "--date " + date);
        EXPECT_EQ(r.status, 0) << r.output;
        return r;
    }
    std::vector<std::string> Save() const { return game_run::Lines(SaveFile()); }
    std::filesystem::path SaveFile() const { return dir.path() / "save" / "savegame.txt"; }
    // The last state a trace gives for the gift or decoration `id`.
    static std::string LastOf(const Outcome& r, const char* type, const char* id,
                              const char* field) {
        std::string last;
        for (const auto& event : r.Of(type))
            if (event.value("id", "") == id)
                last = event[field].dump();
        return last;
    }
    testing_support::TempDir dir;
};

TEST_F(SeasonsRun, ASavegameOfAnotherSeasonYearStartsUnopenedAndUncollected) {
    WriteSave("christmas|2018|sock_6", "easter|2024|deco_easter_nest", "start_rug|rug_red/");
    const Outcome r = Run("2025-04-21");
    EXPECT_EQ(LastOf(r, "deko", "deco_easter_nest", "visible"), "false");
    const std::vector<std::string> save = Save();
    ASSERT_EQ(save.size(), 8u);
    EXPECT_EQ(save[4], "easter|2025");
    EXPECT_EQ(save[5], "easter|2025");
    // The player's own decoration belongs to no season.
    EXPECT_EQ(save[6], "start_rug|rug_red/");
}

TEST_F(SeasonsRun, TheSeasonYearsGiftsAndDecorationsComeBackAfterARestart) {
    WriteSave("easter|2025|easter_egg_02", "easter|2025|deco_easter_nest",
              "start_rug|rug_red/start_lamp|lamp_moon/");
    const Outcome r = Run("2025-04-21");
    EXPECT_EQ(LastOf(r, "specialgift", "easter_egg_01", "state"), "\"full\"");
    EXPECT_EQ(LastOf(r, "specialgift", "easter_egg_02", "state"), "\"empty\"");
    EXPECT_EQ(LastOf(r, "deko", "deco_easter_nest", "visible"), "true");
    std::vector<std::string> applied;
    for (const auto& event : r.Of("userdeco"))
        applied.push_back(event.value("object", "") + "=" + event.value("item", ""));
    EXPECT_EQ(applied, (std::vector<std::string>{"start_rug=rug_red", "start_lamp=lamp_moon"}));
    EXPECT_EQ(Save()[4], "easter|2025|easter_egg_02");
}

TEST_F(SeasonsRun, EasterGiftsAppearOnEasterSunday) {
    WriteSave("easter|2025", "easter|2025", "");
    EXPECT_EQ(LastOf(Run("2025-04-19"), "specialgift", "easter_egg_01", "state"), "\"invisible\"");
    EXPECT_EQ(LastOf(Run("2025-04-20"), "specialgift", "easter_egg_01", "state"), "\"full\"");
}

}  // namespace
