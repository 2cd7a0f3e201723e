#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

using game_run::Outcome;
using Strings = std::vector<std::string>;

// Runs of the shipped game at 1280 x 720 through the inventory panel and the room items,
// checked through the trace and the savegame.
class RoomItemsRun : public ::testing::Test {
  protected:
    Outcome Run(const std::string& script, const std::string& arguments = {}) {
        Outcome r = game_run::PlayScript(dir.path(), script, arguments);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_FALSE(r.Logged("AddDropZone", "error")) << r.output;
        EXPECT_FALSE(r.Logged("GetDropPosition", "error")) << r.output;
        return r;
    }
    // The fields of one savegame line.
    static Strings Fields(const std::string& line) {
        Strings fields;
        std::size_t start = 0;
        for (std::size_t at; (at = line.find('|', start)) != std::string::npos; start = at + 1)
            fields.push_back(line.substr(start, at - start));
        fields.push_back(line.substr(start));
        return fields;
    }
    std::filesystem::path SaveFile() const { return dir.path() / "save" / "savegame.txt"; }
    // The counts of the savegame's inventory line ("15|food_bone|1|...|").
    std::map<std::string, int> Counts() const {
        const Strings save = game_run::Lines(SaveFile());
        std::map<std::string, int> counts;
        if (save.size() < 3)
            return counts;
        const Strings fields = Fields(save[2]);
        for (std::size_t i = 1; i + 1 < fields.size(); i += 2)
            counts[fields[i]] = std::stoi(fields[i + 1]);
        return counts;
    }
    // A new game whose first level gift waits.
    void AGiftWaits() {
        Run("wait 0.5\n");
        Strings save = game_run::Lines(SaveFile());
        ASSERT_GE(save.size(), 3u);
        // Progress: XP, gifts handed over, a gift waiting, the needs.
        Strings progress = Fields(save[1]);
        ASSERT_GE(progress.size(), 3u);
        progress[0] = "100";
        progress[2] = "1";
        save[1].clear();
        for (const std::string& field : progress)
            save[1] += (save[1].empty() ? "" : "|") + field;
        std::string text;
        for (std::size_t i = 0; i < save.size(); ++i)
            text += save[i] + (i + 1 < save.size() ? "\n" : "");
        ASSERT_TRUE(engine::files::WriteUtf16Text(SaveFile(), text));
    }
    testing_support::TempDir dir;
};

constexpr const char* kWake = "wait 2.5\ntap 640 420\nwait 5\n";

TEST_F(RoomItemsRun, AGiftsContentsLandInTheRoomAndTappedOnesReachThePanelAndTheSavegame) {
    ASSERT_NO_FATAL_FAILURE(AGiftWaits());
    const std::map<std::string, int> before = Counts();

    // The puppy fetches the gift and opens it; then taps over the floor, back to bed and into
    // the room again (its scene loads a second time).
    const Outcome r = Run(std::string(kWake) + "wait 4\n" + game_run::TapsOverTheLivingRoomZones() +
                          "wait 3\nkey escape\nwait 3\ntap 640 420\nwait 5\nkey escape\nwait 3\n"
                          "key escape\nwait 1\n");
    EXPECT_EQ(r.Minigames(), (Strings{"MinigameSleep", "MinigameStd", "MinigameSleep",
                                      "MinigameStd", "MinigameSleep"}));
    const auto thrown = r.Of("roomitem");
    ASSERT_FALSE(thrown.empty()) << r.output;
    std::map<std::string, int> inRoom;
    for (const auto& item : thrown) {
        EXPECT_EQ(item.value("room", ""), "MinigameStd");
        ++inRoom[item.value("id", "")];
    }
    const auto arrived = r.Of("item");
    ASSERT_FALSE(arrived.empty()) << r.output;
    std::map<std::string, int> gained;
    for (const auto& item : arrived)
        ++gained[item.value("id", "")];
    // Items new to the inventory count exactly what was thrown: the ones tapped and the ones
    // left lying in the room alike. (Owned ones may count more: each start adds the starting
    // items' piece to their saved counts.)
    const std::map<std::string, int> after = Counts();
    for (const auto& [id, count] : inRoom) {
        const auto was = before.find(id);
        const auto now = after.find(id);
        const int arrivals = gained.count(id) ? gained.at(id) : 0;
        EXPECT_LE(arrivals, count) << id;
        if (was == before.end())
            EXPECT_EQ(now == after.end() ? 0 : now->second, count) << id;
        else
            EXPECT_GE(now->second, was->second + arrivals) << id;
    }
    // The gift is handed over once.
    const Strings last = Fields(game_run::Lines(SaveFile())[1]);
    ASSERT_GE(last.size(), 3u);
    EXPECT_EQ(last[1], "1");
    EXPECT_EQ(last[2], "0");
}

TEST_F(RoomItemsRun, AGiftsContentsLeftInTheRoomSurviveAQuitAndAreOwnedOnTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(AGiftWaits());
    const std::map<std::string, int> before = Counts();
    // The puppy opens the gift; nothing is tapped before the game is quit from the room.
    const Outcome r = Run(std::string(kWake) + "wait 4\nquit\n");
    const auto thrown = r.Of("roomitem");
    ASSERT_FALSE(thrown.empty()) << r.output;
    EXPECT_EQ(r.Count("item"), 0);
    std::map<std::string, int> inRoom;
    for (const auto& item : thrown)
        ++inRoom[item.value("id", "")];
    // The next start finds them in the inventory (and writes them back when it saves).
    for (const char* script : {"", "wait 0.5\n"}) {
        if (*script)
            Run(script);
        const std::map<std::string, int> now = Counts();
        for (const auto& [id, count] : inRoom) {
            const auto was = before.find(id);
            const auto owned = now.find(id);
            ASSERT_NE(owned, now.end()) << id;
            if (was == before.end()) {
                EXPECT_EQ(owned->second, count) << id;
            } else {
                EXPECT_GT(owned->second, was->second) << id;
            }
        }
    }
}

TEST_F(RoomItemsRun, TheInventoryScriptFeedsThePuppyAndGivesBackWhatItDoesNotUse) {
    const Outcome r = game_run::Play(
        dir.path(), std::string("--script ") + PUP_ASSETS_DIR + "/../scripts/inventory.script");
    ASSERT_EQ(r.status, 0) << r.output;
    // Dropped on the floor, dropped on the puppy, let go by the back key.
    const auto dropped = r.Of("itemdrop");
    ASSERT_EQ(dropped.size(), 2u) << r.output;
    EXPECT_EQ(dropped[0].value("id", ""), "food_bone");
    EXPECT_EQ(dropped[1].value("id", ""), "food_bone");
    const auto cancelled = r.Of("itemcancel");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].value("id", ""), "toy_bone");
    EXPECT_EQ(r.Count("itemdrag"), 3);
    // The treat eaten: its XP and the star that shows it.
    const auto xp = r.Of("xp");
    ASSERT_EQ(xp.size(), 1u);
    EXPECT_EQ(xp[0].value("need", ""), "food");
    const auto stars = r.Of("flyingxp");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].value("text", ""), std::to_string(xp[0].value("amount", 0)));
    const std::map<std::string, int> counts = Counts();
    EXPECT_EQ(counts.at("food_bone"), 0);
    EXPECT_EQ(counts.at("toy_bone"), 2);
}

}  // namespace
