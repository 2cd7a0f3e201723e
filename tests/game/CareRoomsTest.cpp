#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRunner.h"
#include "support/TestSupport.h"

namespace {

using game_run::Outcome;
using Strings = std::vector<std::string>;

// Screen points of the shipped game at 1280 x 720: the puppy in the rooms, the map button, the
// map's rooms and the dog selection's second breed (the dalmatian).
constexpr const char* kWake = "wait 2\ntap 640 420\nwait 4.5\n";
const std::string kToDogSelection = game_run::ThroughTheMap(game_run::MapRoom::DogSelection, "3");
constexpr const char* kChooseDalmatian = "tap 461 547\nwait 3\n";

// Whole runs of the shipped game through the bedroom, the living room, stroking and the dog
// selection, checked through the trace, the savegame and the preferences. A run whose game data
// or components are missing fails, it is never skipped.
class CareRooms : public ::testing::Test {
  protected:
    Outcome Run(const std::string& script, const std::string& arguments = {}) {
        Outcome r = game_run::PlayScript(dir.path(), script, arguments);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_FALSE(r.Logged("unknown component type", "error")) << r.output;
        EXPECT_FALSE(r.Logged("has no template", "warning")) << r.output;
        return r;
    }
    std::filesystem::path SaveDir() const { return dir.path() / "save"; }
    testing_support::TempDir dir;
};

int AwardedXp(const Outcome& r) {
    int sum = 0;
    for (const auto& xp : r.Of("xp"))
        if (xp.value("awarded", false))
            sum += xp.value("amount", 0);
    return sum;
}

TEST_F(CareRooms, TheTitleWakesIntoTheCareRoomAndTheBackKeyLeadsToBedAndOut) {
    const Outcome r = Run(std::string(kWake) + "key escape\nwait 3\nkey escape\nwait 5\n");
    EXPECT_EQ(r.Minigames(), (Strings{"MinigameSleep", "MinigameStd", "MinigameSleep"}));
    const auto switches = r.Of("minigame");
    ASSERT_EQ(switches.size(), 3u);
    EXPECT_LT(switches[1].value("t", 99.0), 10.0);
    // The back key in the bedroom quits: the run ends before the script's last wait is over.
    const auto quit = r.Of("quit");
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_LT(quit[0].value("t", 99.0), switches[2].value("t", 0.0) + 4.0);
    const Strings save = game_run::Lines(SaveDir() / "savegame.txt");
    ASSERT_FALSE(save.empty());
    EXPECT_EQ(save[0], "8");
}

TEST_F(CareRooms, SwipeTapAndStrokingGiveLoveXpAfterTheirAnimations) {
    const Outcome r = Run(std::string(kWake) +
                          "swipe 640 430 up\nwait 2.5\n"
                          "tap 640 430\nwait 2\n"
                          "hold 640 430 1.6\nwait 0.7\n"
                          "drag 560 400 720 400 2.5\ndrag 720 400 560 400 2.5\n"
                          "drag 560 400 720 400 2.5\nwait 3\n");
    EXPECT_EQ(r.Minigames(),
              (Strings{"MinigameSleep", "MinigameStd", "MinigameStroke", "MinigameStd"}));
    const auto xp = r.Of("xp");
    ASSERT_EQ(xp.size(), 5u);
    // The swipe up (5) and the tap (3), then the three stroke stages (5, 5, 10): all love.
    const int amounts[] = {5, 3, 5, 5, 10};
    for (std::size_t i = 0; i < xp.size(); ++i) {
        EXPECT_EQ(xp[i].value("need", ""), "love") << i;
        EXPECT_EQ(xp[i].value("amount", 0), amounts[i]) << i;
    }
    const auto stroke = r.Of("minigame")[2].value("t", 0.0);
    EXPECT_LT(xp[1].value("t", 0.0), stroke);
    EXPECT_GT(xp[2].value("t", 0.0), stroke);
    // Each visit counted its actions: a swipe and a tap in the room, three stages of stroking.
    const auto visits = r.Of("visit");
    ASSERT_GE(visits.size(), 2u);
    EXPECT_EQ(visits[0].value("swipeUp", 0), 1);
    EXPECT_EQ(visits[0].value("tap", 0), 1);
    EXPECT_EQ(visits[1].value("minigame", ""), "MinigameStroke");
    EXPECT_EQ(visits[1].value("actions", 0), 3);
    // The savegame holds what was awarded (the food need withholds the last stage's XP).
    const Strings save = game_run::Lines(SaveDir() / "savegame.txt");
    ASSERT_GE(save.size(), 2u);
    EXPECT_EQ(save[1].substr(0, save[1].find('|')), std::to_string(AwardedXp(r)));
    EXPECT_GT(AwardedXp(r), 0);
}

TEST_F(CareRooms, TheBoneAndTheBathGiveFoodAndCleanXpAfterTheirActions) {
    // The bone from the first slot onto the puppy (the drag ends 8 s into the script); then in
    // the bathroom the shower, the shampoo dropped on the wet puppy, the sponge and the towel
    // (one slot to the left once the shampoo is used up).
    const Outcome r = Run(std::string(kWake) + "drag 387 642 640 400 1.5\nwait 5\n" +
                          game_run::ThroughTheMap(game_run::MapRoom::Bathroom, "3") +
                          "drag 387 642 640 300 3\nwait 1.5\n"
                          "drag 487 642 640 400 1\nwait 2\n"
                          "drag 487 642 640 300 3.5\nwait 1.5\n"
                          "drag 590 642 640 300 3\nwait 2\n");
    EXPECT_EQ(r.Minigames(), (Strings{"MinigameSleep", "MinigameStd", "MinigameWash"}));
    const auto xp = r.Of("xp");
    ASSERT_EQ(xp.size(), 5u) << r.output;
    const std::pair<const char*, int> expected[] = {
        {"food", 10}, {"clean", 5}, {"undef", 10}, {"clean", 5}, {"clean", 5}};
    for (std::size_t i = 0; i < xp.size(); ++i) {
        EXPECT_EQ(xp[i].value("need", ""), expected[i].first) << i;
        EXPECT_EQ(xp[i].value("amount", 0), expected[i].second) << i;
        EXPECT_TRUE(xp[i].value("awarded", false)) << i;
    }
    // The food XP waits for the eating to finish, well after the bone was let go.
    EXPECT_GT(xp[0].value("t", 0.0), 9.0);
    const auto bath = r.Of("minigame")[2].value("t", 0.0);
    EXPECT_GT(xp[1].value("t", 0.0), bath);
    // The bone and the shampoo are used up; the shower, sponge and towel stay.
    const Strings save = game_run::Lines(SaveDir() / "savegame.txt");
    ASSERT_GE(save.size(), 3u);
    EXPECT_EQ(save[1].substr(0, save[1].find('|')), std::to_string(AwardedXp(r)));
    for (const char* entry : {"|food_bone|0|", "|wash_shampoo|0|", "|wash_shower|1|",
                              "|wash_sponge|1|", "|wash_towel|1|"})
        EXPECT_NE(save[2].find(entry), std::string::npos) << entry << " in " << save[2];
}

TEST_F(CareRooms, TheChosenBreedIsKeptAndWornAtTheNextStart) {
    const Outcome first = Run(std::string(kWake) + kToDogSelection + kChooseDalmatian);
    EXPECT_EQ(first.Minigames(),
              (Strings{"MinigameSleep", "MinigameStd", "MinigameDogSelection", "MinigameStd"}));
    const nlohmann::json prefs = game_run::Preferences(SaveDir());
    ASSERT_FALSE(prefs.is_discarded());
    EXPECT_EQ(prefs["DogSkin"]["value"], "dalmatian");
    EXPECT_EQ(prefs["LastDogSelected"]["value"], 1);

    const Outcome second = Run("wait 1\n");
    EXPECT_FALSE(second.Logged("Asked skin ID is not assigned", "warning")) << second.output;
    const auto skins = second.Of("skin");
    ASSERT_FALSE(skins.empty());
    EXPECT_EQ(skins[0].value("id", ""), "dalmatian");
    EXPECT_TRUE(skins[0].value("applied", false));
}

TEST_F(CareRooms, TheDogSelectionSpeaksThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* title;
    };
    for (const Case c :
         {Case{"de", "Such dir deinen Welpen aus!"}, Case{"en", "Choose your puppy!"}}) {
        SCOPED_TRACE(c.language);
        const Outcome r =
            Run(std::string(kWake) + kToDogSelection, std::string("--language ") + c.language);
        const auto labels = r.Of("label");
        ASSERT_EQ(labels.size(), 1u) << r.output;
        EXPECT_EQ(labels[0].value("key", ""), "DOGSELECTION_TITLE");
        EXPECT_EQ(labels[0].value("text", ""), c.title);
    }
}

}  // namespace
