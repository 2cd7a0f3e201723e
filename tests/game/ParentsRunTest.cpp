#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "support/TestSupport.h"

namespace {

using game_run::Outcome;
using Strings = std::vector<std::string>;

// Screen points of the shipped game at 1280 x 720: waking the puppy, the map to the dog
// selection and a puppy chosen there, the parents' button (on the dog selection and on the
// bedtime screen, both in the top left corner), the gate's button and its close button, and in
// the corner the daily limit, the panel's close button, "start again" and its yes and no.
constexpr const char* kWake = "tap 640 420\nwait 4.5\n";
const std::string kToDogSelection = game_run::ThroughTheMap(game_run::MapRoom::DogSelection, "3");
constexpr const char* kChooseDalmatian = "tap 461 547\nwait 4\n";
constexpr const char* kParentsButton = "tap 56 56\nwait 1\n";
constexpr const char* kPassGate = "hold 584 463 5.5\nwait 1\n";
constexpr const char* kShortHold = "hold 584 463 2\nwait 1\n";
constexpr const char* kCloseGate = "tap 940 190\nwait 1\n";
constexpr const char* kNextLimit = "tap 800 209\nwait 0.5\n";
constexpr const char* kClosePanel = "tap 978 88\nwait 1\n";
constexpr const char* kStartAgain = "tap 795 560\nwait 1\n";
constexpr const char* kYes = "tap 499 449\nwait 6\n";
constexpr const char* kNo = "tap 781 449\nwait 1\n";

constexpr const char* kToday = "--date 2027-03-03";
constexpr const char* kTomorrow = "--date 2027-03-04";

// Whole runs of the shipped game with the parents' corner: the daily limit set through the
// gate sends the puppy to bed once that much play time has passed, and the bedroom stays until
// the next day or until a parent passes the gate again; starting again keeps the old game.
class ParentsCorner : public ::testing::Test {
  protected:
    Outcome Run(const std::string& script, const std::string& arguments) {
        Outcome r = game_run::PlayScript(dir.path(), "wait 2\n" + script, arguments);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_FALSE(r.Logged("", "error")) << r.output;
        return r;
    }
    static Strings Field(const Outcome& r, const char* type, const char* key) {
        Strings values;
        for (const auto& line : r.Of(type))
            if (line.contains(key))
                values.push_back(line.value(key, ""));
        return values;
    }
    nlohmann::json Preference(const char* key) const {
        const nlohmann::json all = game_run::Preferences(save());
        return all.contains(key) ? all[key].value("value", nlohmann::json()) : nlohmann::json();
    }
    // Today's play time already used up to `seconds` of a 15-minute limit.
    void PlayedToday(double seconds) const {
        std::filesystem::create_directories(save());
        nlohmann::json p;
        p["ParentsDailyLimit"] = {{"type", "int"}, {"value", 15}};
        p["ParentsPlayDay"] = {{"type", "int"}, {"value", 20270303}};
        p["ParentsPlayedSeconds"] = {{"type", "float"}, {"value", seconds}};
        std::ofstream(save() / "preferences.json") << p.dump(2);
    }
    std::filesystem::path save() const { return dir.path() / "save"; }
    testing_support::TempDir dir;
};

TEST_F(ParentsCorner, AFifteenMinuteLimitSendsThePuppyToBedUntilTheNextDay) {
    // The corner through the gate, the limit set to 15 minutes, then play on in the living room
    // past a quarter of an hour, and a tap on the sleeping puppy. Twenty frames a second make
    // the quarter of an hour short work.
    const Outcome first =
        Run(std::string(kWake) + kToDogSelection + kParentsButton + kPassGate + kNextLimit +
                kClosePanel + kChooseDalmatian + "wait 900\n" + kWake,
            std::string(kToday) + " --fps 20");
    EXPECT_EQ(Field(first, "parents", "setting"), (Strings{"limit"}));
    EXPECT_EQ(Field(first, "parents", "value"), (Strings{"15"}));
    ASSERT_EQ(Field(first, "bedtime", "state"),
              (Strings{"waiting", "going", "walking", "falling", "asleep"}));
    const double played = first.Of("bedtime").front().value("played", 0.0);
    EXPECT_GE(played, 900.0);
    EXPECT_LT(played, 901.0);
    // The tap does not wake it: the last switch is the one to the bedroom.
    EXPECT_EQ(first.Minigames(), (Strings{"MinigameSleep", "MinigameStd", "MinigameDogSelection",
                                          "MinigameStd", "MinigameSleep"}));
    EXPECT_EQ(Preference("ParentsDailyLimit"), 15);
    EXPECT_EQ(Preference("ParentsPlayDay"), 20270303);
    EXPECT_GE(Preference("ParentsPlayedSeconds").get<double>(), 900.0);
    // The game is saved once the puppy sleeps.
    bool asleep = false;
    bool savedAsleep = false;
    for (const auto& line : first.trace) {
        asleep =
            asleep || (line.value("type", "") == "bedtime" && line.value("state", "") == "asleep");
        savedAsleep = savedAsleep || (asleep && line.value("type", "") == "save");
    }
    EXPECT_TRUE(savedAsleep);

    // Later the same day the game starts in the bedroom and stays there.
    const Outcome again = Run(std::string(kWake) + kWake, kToday);
    EXPECT_EQ(Field(again, "bedtime", "state"), (Strings{"going", "asleep"}));
    EXPECT_EQ(again.Minigames(), (Strings{"MinigameSleep"}));

    // The next day the puppy wakes and plays, its play time counted from zero.
    const Outcome tomorrow = Run(std::string(kWake) + "wait 30\n", kTomorrow);
    EXPECT_EQ(tomorrow.Count("bedtime"), 0);
    EXPECT_EQ(tomorrow.Minigames(), (Strings{"MinigameSleep", "MinigameStd"}));
    EXPECT_EQ(Preference("ParentsPlayDay"), 20270304);
    EXPECT_LT(Preference("ParentsPlayedSeconds").get<double>(), 60.0);
}

TEST_F(ParentsCorner, APassedGateLiftsTheLimitForTheRestOfTheDay) {
    PlayedToday(900);
    // A short hold and a tap on the puppy change nothing; the full hold lifts the limit.
    const Outcome lifted = Run(std::string(kParentsButton) + kShortHold + kCloseGate + kWake +
                                   kParentsButton + kPassGate + kWake,
                               kToday);
    EXPECT_EQ(Field(lifted, "bedtime", "state"), (Strings{"going", "asleep", "lifted"}));
    EXPECT_EQ(lifted.Minigames(), (Strings{"MinigameSleep", "MinigameStd"}));
    EXPECT_EQ(Preference("ParentsLiftedDay"), 20270303);

    const Outcome later = Run(std::string(kWake) + "wait 60\n", kToday);
    EXPECT_EQ(later.Count("bedtime"), 0);
    EXPECT_EQ(later.Minigames(), (Strings{"MinigameSleep", "MinigameStd"}));
}

// The limit runs out while the puppy eats: the bedtime waits until the food's XP is given. While
// it is stroked (an action without an end of its own) the bedtime waits its longest, a minute.
TEST_F(ParentsCorner, TheBedtimeWaitsForTheRunningActionAtMostAMinute) {
    struct Case {
        const char* action;
        double played;
        double leastWait, mostWait;
        bool xpFirst;  // the action's XP comes before the bedtime
    };
    const Case cases[] = {
        {"drag 387 642 640 400 1.5\nwait 10\n", 891.5, 0.5, 5, true},
        {"hold 640 430 1.6\nwait 70\n", 890, 59.9, 60.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        std::filesystem::remove_all(save());
        PlayedToday(c.played);
        const Outcome r = Run(std::string(kWake) + c.action, kToday);
        const std::vector<nlohmann::json> bedtime = r.Of("bedtime");
        ASSERT_GE(bedtime.size(), 2u);
        ASSERT_EQ(bedtime[0].value("state", ""), "waiting");
        ASSERT_EQ(bedtime[1].value("state", ""), "going");
        const double waited = bedtime[1].value("t", 0.0) - bedtime[0].value("t", 0.0);
        EXPECT_GE(waited, c.leastWait);
        EXPECT_LE(waited, c.mostWait);
        EXPECT_EQ(Field(r, "bedtime", "state").back(), "asleep");
        if (c.xpFirst) {
            const std::vector<nlohmann::json> xp = r.Of("xp");
            ASSERT_EQ(xp.size(), 1u);
            EXPECT_GT(xp[0].value("t", 0.0), bedtime[0].value("t", 0.0));
            EXPECT_LE(xp[0].value("t", 0.0), bedtime[1].value("t", 0.0));
        }
    }
}

TEST_F(ParentsCorner, StartingAgainKeepsTheOldGameAsADatedBackup) {
    // Feed the puppy first, so that the old game differs from a new one.
    const std::string toCorner = std::string(kWake) + "drag 387 642 640 400 1.5\nwait 5\n" +
                                 kToDogSelection + kChooseDalmatian + kToDogSelection +
                                 kParentsButton + kPassGate;
    const Outcome r = Run(toCorner + kStartAgain + kNo + kStartAgain + kYes + kWake, kTomorrow);
    EXPECT_EQ(Field(r, "parents", "panel"), (Strings{"open", "startagain", "startagain"}));
    EXPECT_EQ(Field(r, "startagain", "backup"), (Strings{"savegame-2027-03-04.txt"}));
    const Strings minigames = r.Minigames();
    ASSERT_GE(minigames.size(), 2u);
    EXPECT_EQ(Strings(minigames.end() - 2, minigames.end()),
              (Strings{"MinigameSleep", "MinigameStd"}));
    // The new puppy is the default breed again, the old one's XP stays in the backup only.
    EXPECT_EQ(Field(r, "skin", "id").back(), "beagle");
    EXPECT_NE(Preference("DogSkin"), "dalmatian");
    const Strings old = game_run::Lines(save() / "savegame-2027-03-04.txt");
    const Strings now = game_run::Lines(save() / "savegame.txt");
    ASSERT_EQ(old.size(), 8u);
    ASSERT_EQ(now.size(), 8u);
    EXPECT_EQ(old[1].substr(0, 3), "10|");
    EXPECT_EQ(now[1], "0|0|0|0|0|0|0|0");
    EXPECT_NE(old[2], now[2]);
}

TEST_F(ParentsCorner, CalmModePlaysTheRoomSongSofter) {
    std::vector<double> songs;
    for (const char* calm : {"0", "1"}) {
        std::filesystem::remove_all(save());
        std::filesystem::create_directories(save());
        std::ofstream(save() / "preferences.json")
            << R"({"ParentsCalmMode": {"type": "int", "value": )" << calm << "}}";
        const Outcome r = Run(std::string(kWake) + "wait 2\n", kToday);
        std::vector<double> gains;
        for (const auto& sound : r.Of("sound"))
            if (sound.value("clip", std::string()).find("living_room") != std::string::npos)
                gains.push_back(sound.value("gain", -1.0));
        ASSERT_FALSE(gains.empty()) << "no room song with calm mode " << calm;
        songs.push_back(gains.back());
    }
    EXPECT_GT(songs[0], 0.1);
    EXPECT_NEAR(songs[1], songs[0] * 0.5, 0.01);
}

TEST_F(ParentsCorner, SettingsOutOfRangeAreIgnoredWithTheirKeyNamed) {
    std::filesystem::create_directories(save());
    std::ofstream(save() / "preferences.json")
        << R"({"ParentsDailyLimit": {"type": "int", "value": 17},
               "ParentsPlayedSeconds": {"type": "string", "value": "lots"},
               "ParentsCalmMode": {"type": "int", "value": 1}})";
    const Outcome r = Run(std::string(kWake) + "wait 5\n", kToday);
    EXPECT_TRUE(r.Logged("ParentsDailyLimit: 17 is out of range", "warning")) << r.output;
    EXPECT_TRUE(r.Logged("ParentsPlayedSeconds: is not a number", "warning")) << r.output;
    EXPECT_EQ(r.Minigames(), (Strings{"MinigameSleep", "MinigameStd"}));
    EXPECT_EQ(Preference("ParentsDailyLimit"), 0);
    EXPECT_EQ(Preference("ParentsCalmMode"), 1);
}

}  // namespace
