#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameRunner.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

using game_run::Outcome;

// Runs of the shipped game (the Easter 2025 edition, or the Christmas one chosen on the command
// line) with a savegame of its own, checked through the trace and the savegame.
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
    // Wakes the puppy in the living room on `date`, then plays `then`.
    Outcome Run(const std::string& date, const std::string& arguments = {},
                const std::string& then = {}) {
        Outcome r = game_run::PlayScript(dir.path(), "wait 2.5\ntap 640 420\nwait 4\n" + then,
                                         "--date " + date + " " + arguments);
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

// The Christmas edition of the shipped data.
std::string Christmas(int year) {
    return "--season christmas --season-year " + std::to_string(year);
}

// Where the living room's two socks on the shelf show at 1280 x 720: advent_01 (1 December) and
// advent_07 (7 December).
constexpr const char* kTapSock01 = "tap 782 233\nwait 3\n";
constexpr const char* kTapSock07 = "tap 924 233\nwait 3\n";

TEST_F(SeasonsRun, AnAdventSockOpensOnItsDayOnceAndStaysEmptyForItsSeasonYear) {
    // An Easter savegame read by the Christmas edition: both seasonal lines start afresh.
    WriteSave("easter|2025|easter_egg_02", "easter|2025|deco_easter_nest", "");
    Outcome r = Run("2025-11-20", Christmas(2025), kTapSock07);
    EXPECT_EQ(LastOf(r, "specialgift", "advent_07", "state"), "\"closed\"");
    EXPECT_EQ(Save()[4], "christmas|2025");
    EXPECT_EQ(Save()[5], "christmas|2025");
    EXPECT_EQ(
        LastOf(Run("2025-12-06", Christmas(2025), kTapSock07), "specialgift", "advent_07", "state"),
        "\"closed\"");
    EXPECT_EQ(Save()[4], "christmas|2025");

    r = Run("2025-12-07", Christmas(2025), kTapSock07);
    std::vector<std::string> states;
    for (const auto& event : r.Of("specialgift"))
        if (event.value("id", "") == "advent_07")
            states.push_back(event.value("state", ""));
    EXPECT_EQ(states, (std::vector<std::string>{"full", "empty"}));
    EXPECT_FALSE(r.Of("roomitem").empty()) << "the sock's content lands in the room";
    EXPECT_EQ(Save()[4], "christmas|2025|advent_07");

    // After a restart and into the next January the opened sock stays empty for its season year;
    // a sock never opened is locked again in January.
    r = Run("2025-12-08", Christmas(2025), kTapSock07);
    EXPECT_EQ(LastOf(r, "specialgift", "advent_07", "state"), "\"empty\"");
    EXPECT_TRUE(r.Of("roomitem").empty()) << "an opened sock gives nothing more";
    r = Run("2026-01-10", Christmas(2025));
    EXPECT_EQ(LastOf(r, "specialgift", "advent_07", "state"), "\"empty\"");
    EXPECT_EQ(LastOf(r, "specialgift", "advent_01", "state"), "\"closed\"");
    // The next year's edition starts every sock unopened.
    r = Run("2026-01-10", Christmas(2026));
    EXPECT_EQ(LastOf(r, "specialgift", "advent_07", "state"), "\"closed\"");
    EXPECT_EQ(Save()[4], "christmas|2026");
}

TEST_F(SeasonsRun, TheParcelOfTheSixthInThePhotoStudioIsLockedUntilItsDay) {
    WriteSave("christmas|2025", "christmas|2025", "");
    // The map, then the photo studio's room button.
    const char* toStudio = "wait 2\ntap 1231 49\nwait 1.5\ntap 330 445\nwait 6\n";
    Outcome r = Run("2025-12-05", Christmas(2025), toStudio);
    ASSERT_FALSE(r.Minigames().empty()) << r.output;
    ASSERT_EQ(r.Minigames().back(), "MinigameDress") << r.output;
    EXPECT_EQ(LastOf(r, "specialgift", "advent_06", "state"), "\"closed\"");
    EXPECT_EQ(
        LastOf(Run("2025-12-06", Christmas(2025), toStudio), "specialgift", "advent_06", "state"),
        "\"full\"");
}

TEST_F(SeasonsRun, AChristmasDecorationCollectedStaysForItsSeasonYearOnly) {
    WriteSave("christmas|2025", "christmas|2025", "");
    // The first sock holds the wreath; its room item is tapped up from the floor.
    Outcome r = Run("2025-12-07", Christmas(2025),
                    kTapSock01 + game_run::TapsOverTheLivingRoomZones() + "wait 2\n");
    EXPECT_EQ(LastOf(r, "deko", "deco_xmas_wreath", "visible"), "true");
    EXPECT_EQ(Save()[5], "christmas|2025|deco_xmas_wreath");
    EXPECT_EQ(LastOf(Run("2025-12-24", Christmas(2025)), "deko", "deco_xmas_wreath", "visible"),
              "true");
    EXPECT_EQ(LastOf(Run("2026-12-01", Christmas(2026)), "deko", "deco_xmas_wreath", "visible"),
              "false");
    EXPECT_EQ(Save()[5], "christmas|2026");
}

TEST_F(SeasonsRun, ARoomDecoratedInDecorationModeIsSavedWhenTheModeEndsAndComesBack) {
    WriteSave("easter|2025", "easter|2025", "");
    // The decoration button, the moon lamp (the panel's last decoration) dragged into the room,
    // then the button back to the puppy.
    Outcome r = Run("2025-04-21", "",
                    "tap 1143 49\nwait 2.5\ndrag 893 642 640 330 0.6\nwait 1\n"
                    "tap 1231 49\nwait 2\n");
    // The save that ends the mode comes in its frame, not only at the end of the run.
    std::vector<std::string> steps;
    long long offFrame = -1;
    for (const auto& event : r.trace) {
        const std::string type = event.value("type", "");
        if (type == "decomode") {
            steps.push_back(event["on"].get<bool>() ? "on" : "off");
            if (steps.back() == "off")
                offFrame = event.value("frame", -1LL);
        } else if (type == "userdeco") {
            steps.push_back(event.value("object", "") + "=" + event.value("item", ""));
        } else if (type == "save" && event.value("frame", -2LL) == offFrame) {
            steps.push_back("save");
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"on", "start_lamp=lamp_moon", "off", "save"}));
    EXPECT_EQ(Save()[6], "start_lamp|lamp_moon/");

    r = Run("2025-04-22");
    std::vector<std::string> applied;
    for (const auto& event : r.Of("userdeco"))
        applied.push_back(event.value("object", "") + "=" + event.value("item", ""));
    EXPECT_EQ(applied, std::vector<std::string>{"start_lamp=lamp_moon"});
}

TEST_F(SeasonsRun, TheChristmasEditionWalksThePuppyThroughTheWinterGarden) {
    WriteSave("easter|2025", "easter|2025", "");
    // The map, then the garden's room button.
    const char* toGarden = "wait 2\ntap 1231 49\nwait 1.5\ntap 742 275\nwait 6\n";
    const std::pair<std::string, const char*> editions[] = {
        {"", "garden"}, {Christmas(2025), "mydog_garden_winter"}};
    for (const auto& [arguments, scene] : editions) {
        const Outcome r = Run("2025-07-01", arguments, toGarden);
        ASSERT_FALSE(r.Minigames().empty()) << r.output;
        ASSERT_EQ(r.Minigames().back(), "MinigameGarden") << r.output;
        EXPECT_EQ(r.Of("scene").back().value("name", ""), scene);
    }
}

TEST_F(SeasonsRun, AnEditionOnTheCommandLineMustBeOneTheGameKnows) {
    const std::pair<const char*, const char*> cases[] = {
        {"--season winter", "--season: 'winter' is not a season (easter, christmas,"},
        {"--season-year 1200", "--season-year: '1200' is not a year from 1583 to 9999"},
        {"--season-year 2025x", "--season-year: '2025x' is not a year"},
    };
    for (const auto& [arguments, expected] : cases) {
        const Outcome r = game_run::Play(dir.path(), std::string("--frames 1 ") + arguments);
        EXPECT_EQ(r.status, 2) << arguments << "\n" << r.output;
        EXPECT_NE(r.output.find(expected), std::string::npos) << r.output;
    }
    // A good one is logged with the edition of the game data it stands in for.
    const Outcome r = game_run::Play(dir.path(), "--frames 1 " + Christmas(2025));
    EXPECT_TRUE(r.Logged(
        "The edition christmas 2025 comes from the command line (the game data's is easter 2025)",
        "info"))
        << r.output;
}

}  // namespace
