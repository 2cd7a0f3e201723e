#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

using testing_support::TempDir;

namespace {

using game_run::Lines;
using game_run::Outcome;

// Runs the game headless for 120 frames with its save folder in `dir`.
Outcome Play(const TempDir& dir) {
    return game_run::Play(dir.path(), "--frames 120");
}

class GameRun : public ::testing::Test {
  protected:
    std::filesystem::path Save() const { return dir.path() / "save" / "savegame.txt"; }
    // A run of the shipped game: it ends normally, and its data and components are all there
    // (a game that cannot make its objects fails here, it is never skipped).
    Outcome PlayChecked() {
        Outcome r = Play(dir);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output.find("unknown component type"), std::string::npos) << r.output;
        EXPECT_FALSE(r.Logged("unknown component type", "error")) << r.output;
        return r;
    }
    TempDir dir;
};

TEST_F(GameRun, EmptySaveFolderEndsWithAVersionEightSavegame) {
    const Outcome r = PlayChecked();
    const std::vector<std::string> last = Lines(Save());
    ASSERT_EQ(last.size(), 8u);
    EXPECT_EQ(last[0], "8");
    EXPECT_NE(last[2].find("toy_bone"), std::string::npos) << last[2];
    EXPECT_EQ(last[3], "11|0|1|0|1|1|0|1|1|1|0|0|");
    EXPECT_NEAR(std::stof(last[7]), 2.0f, 1e-3);  // 120 frames at 60 per second
    // The first file, written while setting up the new game, is the backup of the last save.
    EXPECT_EQ(r.Count("save"), 2);
    const std::vector<std::string> first = Lines(Save().string() + ".bak");
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[3], "11|0|0|0|0|0|0|0|0|0|0|0|");
    EXPECT_NE(first[2].find("toy_bone"), std::string::npos);
}

TEST_F(GameRun, OldAndNewerVersionsAreReadAndRewrittenAsVersionEight) {
    struct Case {
        const char* file;
        const char* progress;
        float playTime;
    };
    const Case cases[] = {
        {"1\n35|2|1|0|12|4|0|7\n1|toy_bone|3|", "35|2|1|0|12|4|0|7", 2.0f},
        {"9\n7|1|0|0|0|0|0|0\n1|toy_bone|1|\n11|0|0|0|0|0|0|0|0|0|0|0|\n\n\n\n40",
         "7|1|0|0|0|0|0|0", 42.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(engine::files::CreateFolders(Save().parent_path()));
        ASSERT_TRUE(engine::files::WriteUtf16Text(Save(), c.file));
        PlayChecked();
        const std::vector<std::string> lines = Lines(Save());
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[0], "8");
        EXPECT_EQ(lines[1], c.progress);
        EXPECT_NE(lines[2].find("toy_bone"), std::string::npos);
        EXPECT_EQ(lines[3], "11|0|1|0|1|1|0|1|1|1|0|0|");
        EXPECT_NEAR(std::stof(lines[7]), c.playTime, 1e-3);
    }
}

TEST_F(GameRun, DamagedSavegameWithoutBackupIsKeptAsideByteForByteAndANewGameSaves) {
    ASSERT_TRUE(engine::files::CreateFolders(Save().parent_path()));
    ASSERT_TRUE(engine::files::WriteUtf16Text(Save(), "8\n35|two|1\n0|\n11|\n\n\n\n1"));
    const std::string damaged = engine::files::ReadAll(Save()).data;
    const Outcome r = PlayChecked();
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(Save().parent_path()))
        if (entry.path().filename().string().starts_with("savegame.txt.damaged-"))
            kept.push_back(engine::files::ReadAll(entry.path()).data);
    EXPECT_EQ(kept, std::vector<std::string>{damaged});
    EXPECT_TRUE(r.Logged("is damaged", "error")) << r.output;
    EXPECT_TRUE(r.Logged("a new game starts", "error")) << r.output;
    // The new game's first file, then the one at the end.
    EXPECT_EQ(r.Count("save"), 2);
    const std::vector<std::string> lines = Lines(Save());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "0|0|0|0|0|0|0|0");
    EXPECT_NE(lines[2].find("toy_bone|2|"), std::string::npos) << lines[2];
}

}  // namespace
