#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "support/TestSupport.h"

namespace {

using game_run::Outcome;

// The volumes the player chose, as the preferences keep them, reach every kind of sound of the
// shipped game: the inventory's own sounds, the game's interface sounds from the sound pool,
// the puppy's and the room's music, each on its own group.
class SoundVolumesRun : public ::testing::Test {
  protected:
    // Each run starts a new game in a folder of its own.
    Outcome RunWithVolumes(const std::string& preferences) {
        const std::filesystem::path runDir = dir.path() / ("run" + std::to_string(++runs));
        std::filesystem::create_directories(runDir / "save");
        std::ofstream(runDir / "save/preferences.json") << preferences;
        // Wake the puppy, then pick up the bone treat from the inventory and let it go on the
        // floor: the panel plays its pick-up and drop sounds.
        Outcome r = game_run::PlayScript(runDir,
                                         "wait 2\ntap 640 420\nwait 5\n"
                                         "down 0 384 642\nwait 0.2\nmove 0 420 560\nwait 0.2\n"
                                         "move 0 300 470\nwait 1\nup 0\nwait 2\n");
        EXPECT_EQ(r.status, 0) << r.output;
        return r;
    }

    // The gains the clips whose names hold `fragment` started at.
    static std::vector<double> Gains(const Outcome& r, const std::string& fragment) {
        std::vector<double> gains;
        for (const auto& sound : r.Of("sound"))
            if (sound.value("clip", std::string()).find(fragment) != std::string::npos)
                gains.push_back(sound.value("gain", -1.0));
        return gains;
    }

    testing_support::TempDir dir;
    int runs = 0;
};

TEST_F(SoundVolumesRun, TheInterfaceVolumeReachesTheInventoryAndLeavesTheMusicAlone) {
    const Outcome loud = RunWithVolumes("{}");
    const Outcome quiet = RunWithVolumes(R"({"UI Volume": {"type": "float", "value": 0.25}})");
    for (const char* clip : {"pick_up", "drop"}) {
        const std::vector<double> full = Gains(loud, clip);
        const std::vector<double> lowered = Gains(quiet, clip);
        ASSERT_FALSE(full.empty()) << clip << " was not played";
        ASSERT_EQ(lowered.size(), full.size()) << clip;
        for (std::size_t i = 0; i < full.size(); ++i)
            EXPECT_NEAR(lowered[i], full[i] * 0.25, 0.01) << clip << " #" << i;
    }
    const std::vector<double> music = Gains(quiet, "living_room");
    const std::vector<double> musicLoud = Gains(loud, "living_room");
    ASSERT_FALSE(music.empty() || musicLoud.empty());
    EXPECT_NEAR(music.back(), musicLoud.back(), 0.001) << "music is not interface";
}

TEST_F(SoundVolumesRun, TheSoundVolumeReachesThePuppyAndTheMusicVolumeTheRoomSong) {
    const Outcome loud = RunWithVolumes("{}");
    const Outcome quiet = RunWithVolumes(R"({"Sound Volume": {"type": "float", "value": 0.5},
                                            "Music Volume": {"type": "float", "value": 0.1}})");
    const std::vector<double> dog = Gains(quiet, "snore");
    const std::vector<double> dogLoud = Gains(loud, "snore");
    ASSERT_FALSE(dog.empty());
    ASSERT_FALSE(dogLoud.empty());
    EXPECT_NEAR(dog.front(), dogLoud.front() * 0.5, 0.01);
    const std::vector<double> song = Gains(quiet, "living_room");
    const std::vector<double> songLoud = Gains(loud, "living_room");
    const std::vector<double> pickUp = Gains(quiet, "pick_up");
    const std::vector<double> pickUpLoud = Gains(loud, "pick_up");
    ASSERT_FALSE(song.empty() || songLoud.empty() || pickUp.empty() || pickUpLoud.empty());
    EXPECT_NEAR(song.back(), songLoud.back() * 0.1, 0.01);
    EXPECT_NEAR(pickUp.front(), pickUpLoud.front(), 0.001);
}

}  // namespace
