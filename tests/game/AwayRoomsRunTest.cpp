#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

using game_run::Outcome;
using Strings = std::vector<std::string>;

// Screen points of the shipped game at 1280 x 720: waking the puppy and the way through the map
// to each room.
constexpr const char* kWake = "wait 2.5\ntap 640 420\nwait 4.5\n";
const std::string kToGarden = game_run::ThroughTheMap(game_run::MapRoom::Garden, "4");
const std::string kToPhotoStudio = game_run::ThroughTheMap(game_run::MapRoom::PhotoStudio, "4");
const std::string kToDisco = game_run::ThroughTheMap(game_run::MapRoom::Disco, "4");
const std::string kToTrampoline = game_run::ThroughTheMap(game_run::MapRoom::Trampoline, "4");
const std::string kToLivingRoom = game_run::ThroughTheMap(game_run::MapRoom::LivingRoom, "5");

// Whole runs of the shipped game through the garden, the photo studio, the disco and the
// trampoline, checked through the trace, the savegame and the photo file. The rooms' chance is
// fixed by the seed, so each run plays the same way every time.
class AwayRooms : public ::testing::Test {
  protected:
    Outcome Run(const std::string& script, const std::string& arguments) {
        Outcome r = game_run::PlayScript(dir.path(), script, arguments);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_FALSE(r.Logged("unknown component type", "error")) << r.output;
        EXPECT_FALSE(r.Logged("not found", "warning")) << r.output;
        return r;
    }
    Strings Save() const { return game_run::Lines(dir.path() / "save" / "savegame.txt"); }
    testing_support::TempDir dir;
};

std::vector<int> AwardedXp(const Outcome& r, const std::string& need) {
    std::vector<int> amounts;
    for (const auto& xp : r.Of("xp"))
        if (xp.value("awarded", false) && xp.value("need", "") == need)
            amounts.push_back(xp.value("amount", 0));
    return amounts;
}

int SavedXp(const Strings& save) {
    return save.size() > 1 ? std::stoi(save[1].substr(0, save[1].find('|'))) : -1;
}

TEST_F(AwayRooms, ThePuppyRunsToTheGardensTargetsAndWhatItDigsUpIsTappedIntoTheInventory) {
    // Hold ahead: the puppy runs to a target and digs; tap what it finds.
    const Outcome r = Run(std::string(kWake) + kToGarden +
                              "hold 835 325 2.7\nwait 5\ntap 907 554\nwait 3\n"
                              "hold 821 630 3.2\nwait 5\ntap 640 430\nwait 3\n",
                          "--seed 5");
    ASSERT_EQ(r.Minigames().back(), "MinigameGarden") << r.output;
    Strings actions, found, collected;
    for (const auto& a : r.Of("garden_action"))
        actions.push_back(a.value("kind", ""));
    for (const auto& f : r.Of("garden_find"))
        found.push_back(f.value("id", ""));
    for (const auto& i : r.Of("item"))
        collected.push_back(i.value("id", ""));
    EXPECT_EQ(actions, (Strings{"easter", "dig"}));
    EXPECT_EQ(found, (Strings{"food_egg_choc", "toy_egg"}));
    EXPECT_EQ(collected, found);
    const Strings save = Save();
    ASSERT_GE(save.size(), 3u);
    for (const char* entry : {"|food_egg_choc|1|", "|toy_egg|1|"})
        EXPECT_NE(save[2].find(entry), std::string::npos) << entry << " in " << save[2];
}

TEST_F(AwayRooms, APileInTheGardenIsCleanedWithTheBagForXp) {
    // The second target of this garden is a pile: drop the bag from the panel on it.
    const Outcome r = Run(std::string(kWake) + kToGarden +
                              "hold 835 325 2.7\nwait 5\ntap 907 554\nwait 3\n"
                              "hold 821 630 3.2\nwait 5\ntap 640 430\nwait 3\n"
                              "hold 252 379 3.9\nwait 6\ndrag 387 642 640 460 1\nwait 4\n",
                          "--seed 16");
    ASSERT_EQ(r.Count("garden_pile_shown"), 1) << r.output;
    EXPECT_EQ(r.Count("garden_cleaned"), 1) << r.output;
    EXPECT_EQ(AwardedXp(r, "undef"), (std::vector<int>{3}));
    EXPECT_EQ(SavedXp(Save()), 3);
}

TEST_F(AwayRooms, PhotosDressedAndUndressedAreWrittenAndTheLivingRoomFrameShowsTheLast) {
    const Outcome r = Run(std::string(kWake) + kToPhotoStudio +
                              // The party hat from the first slot, a photo, close it.
                              "drag 387 642 640 350 1\nwait 2\ntap 1181 360\nwait 4\n"
                              "tap 875 164\nwait 2\n"
                              // Undress with the hanger, another photo, close it.
                              "tap 98 360\nwait 2\ntap 1181 360\nwait 4\ntap 875 164\nwait 2\n" +
                              kToLivingRoom,
                          "");
    const auto photos = r.Of("photo_xp");
    ASSERT_EQ(photos.size(), 2u) << r.output;
    EXPECT_TRUE(photos[0].value("dressed", false));
    EXPECT_FALSE(photos[1].value("dressed", true));
    EXPECT_EQ(AwardedXp(r, "undef"), (std::vector<int>{6, 3}));
    for (const auto& photo : r.Of("photo")) {
        EXPECT_TRUE(photo.value("written", false));
        EXPECT_EQ(photo.value("width", 0), 1024);
        EXPECT_EQ(photo.value("height", 0), 860);
    }
    // Back in the living room the frame on the wall shows the photo.
    EXPECT_EQ(r.Minigames().back(), "MinigameStd");
    const auto frames = r.Of("pictureframe");
    ASSERT_FALSE(frames.empty()) << r.output;
    EXPECT_GT(frames.back().value("frame", 0), photos.back().value("frame", 0));
    EXPECT_EQ(frames.back().value("width", 0), 1024);

    // The photo beside the savegame is a picture of the size the trace gave.
    const engine::ReadResult png = engine::files::ReadAll(dir.path() / "save" / "Screenshot.png");
    ASSERT_TRUE(png) << r.output;
    ASSERT_GE(png.data.size(), 24u);
    auto be32 = [&](std::size_t at) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(png.data.data()) + at;
        return (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    };
    EXPECT_EQ(png.data.substr(1, 3), "PNG");
    EXPECT_EQ(be32(16), 1024);
    EXPECT_EQ(be32(20), 860);
    EXPECT_EQ(SavedXp(Save()), 9);
}

TEST_F(AwayRooms, ADanceMoveOfPerfectHitsGivesFunXpAndTheSongPlaysToItsEnd) {
    std::string script = std::string(kWake) + kToDisco + "drag 387 642 640 300 1\nframes 147\n";
    // Each tap lands on the lane of the wave's first symbol as it reaches the tap zones.
    for (const char* x : {"768", "1024", "768", "512", "256", "256"})
        script += std::string("down 0 ") + x + " 673\nframes 2\nup 0\nframes 34\n";
    const Outcome r = Run(script + "wait 62\n", "--seed 7");
    const auto hits = r.Of("disco_hit");
    ASSERT_GE(hits.size(), 5u) << r.output;
    for (const auto& hit : hits)
        EXPECT_EQ(hit.value("grade", 0), 3) << hit.dump();
    EXPECT_EQ(AwardedXp(r, "fun"), (std::vector<int>{6}));
    const auto song = r.Of("disco_song");
    ASSERT_EQ(song.size(), 1u);
    EXPECT_EQ(song[0].value("song", ""), "song_01");
    EXPECT_GE(r.Count("disco_wave"), 100);
    EXPECT_EQ(SavedXp(Save()), 6);
}

TEST_F(AwayRooms, TapsAtTheLandingsReachTheTopLevelWhereATrickGivesFunXp) {
    std::string script = std::string(kWake) + kToTrampoline;
    for (int i = 0; i < 33; ++i)
        script += "tap 640 620\nwait 0.1\n";
    script +=
        "swipe 640 300 down\nwait 0.05\nswipe 640 300 down\nwait 0.05\n"
        "swipe 640 300 right\nwait 3\n";
    const Outcome r = Run(script, "--seed 7");
    std::vector<int> levels;
    Strings tricks;
    for (const auto& bounce : r.Of("trampolin_bounce")) {
        levels.push_back(bounce.value("level", -1));
        if (!bounce.value("trick", "").empty())
            tricks.push_back(bounce.value("trick", ""));
    }
    ASSERT_FALSE(levels.empty()) << r.output;
    EXPECT_EQ(levels.front(), 0);
    EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 3);
    EXPECT_FALSE(tricks.empty()) << r.output;
    EXPECT_EQ(AwardedXp(r, "fun").size(), 1u) << r.output;
    EXPECT_EQ(SavedXp(Save()), AwardedXp(r, "fun").empty() ? -1 : AwardedXp(r, "fun")[0]);
}

}  // namespace
