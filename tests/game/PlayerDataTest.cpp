// Whole-game runs with damaged, odd or unwritable player files: the player's data is never lost,
// and the exit status says what happened.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

using testing_support::Quoted;
using testing_support::TempDir;

namespace {

using game_run::Outcome;

// Files are compared as raw bytes, so a change that decoding the UTF-16 text might hide still
// shows.
std::string Bytes(const std::filesystem::path& file) {
    return engine::files::ReadAll(file).data;
}

// The stream is a temporary that closes at the end of the statement, so the whole content is in
// the file before the game starts.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The id of a process that has ended.
pid_t EndedProcess() {
    // The child leaves by _exit, which skips the exit handlers and the flushing of buffers it
    // shares as a copy of the test program. The parent then waits for it, so not even a zombie
    // holds the returned id.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Each test gets a fresh folder, puts the player's files into its save folder, runs the game as a
// process of its own and then judges the exit status, the output, the trace and the files left
// behind.
class PlayerData : public ::testing::Test {
  protected:
    // The tests write their files before the game runs, so the folder has to exist by then. The
    // member dir is already constructed when this body runs.
    PlayerData() { std::filesystem::create_directories(SaveDir()); }
    std::filesystem::path SaveDir() const { return dir.path() / "save"; }
    std::filesystem::path Save() const { return SaveDir() / "savegame.txt"; }
    std::filesystem::path Backup() const { return SaveDir() / "savegame.txt.bak"; }
    std::filesystem::path Prefs() const { return SaveDir() / "preferences.json"; }
    std::filesystem::path Trace() const { return dir.path() / "trace.jsonl"; }

    // Plays the shipped game headless; `before` runs in the shell first (limits, say).
    Outcome Play(const std::string& arguments = "--frames 60",
                 const std::string& before = "") const {
        return game_run::Play(dir.path(), arguments, before);
    }
    std::vector<std::string> SaveLines() const { return game_run::Lines(Save()); }
    // The bytes of every file kept aside as a damaged `name`.
    std::vector<std::string> KeptAside(const std::string& name) const {
        // The part after ".damaged-" is left open and only the contents are returned.
        // "savegame.txt" does not match a damaged "savegame.txt.bak", as the name must go on with
        // ".damaged-" at once. Directory order is unspecified, so do not rely on the order of
        // several results.
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(SaveDir()))
            if (entry.path().filename().string().starts_with(name + ".damaged-"))
                out.push_back(Bytes(entry.path()));
        return out;
    }
    std::vector<std::string> Temporaries() const {
        // The mark is searched for anywhere in the name, because these names start with a dot and
        // go on after it, as in ".savegame.txt.tmp123_0".
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(SaveDir()))
            if (entry.path().filename().string().find(".tmp") != std::string::npos)
                out.push_back(entry.path().filename().string());
        return out;
    }

    TempDir dir;
};

// Eight lines without a final line break. The items line starts with its number of pairs, here 2,
// followed by id and count; the map line starts with 11 and has 11 values after it. The second
// item has an id the game does not know, to see whether it outlives a load and a save.
const std::string kGoodSave =
    "8\n35|2|0|0|12|4|0|7\n2|toy_bone|3|item_of_a_later_version|4|\n"
    "11|0|1|0|1|1|0|1|1|1|0|0|\neaster|2025\neaster|2025\n\n40";

TEST_F(PlayerData, AGarbageSavegameWithAGoodBackupPlaysOnFromTheBackup) {
    const std::string garbage = "\xFF\xFEnot a savegame";  // an odd number of bytes
    WriteBytes(Save(), garbage);
    ASSERT_TRUE(engine::files::WriteUtf16Text(Backup(), kGoodSave));
    const std::string backup = Bytes(Backup());
    // The JSON stops after the key, so the preferences need their backup in the same run as the
    // savegame.
    WriteBytes(Prefs(), "{\"TestKey\": ");
    WriteBytes(SaveDir() / "preferences.json.bak",
               R"({"TestKey": {"type": "string", "value": "from the backup"}})");

    const Outcome r = Play();
    EXPECT_EQ(r.status, 0) << r.output;
    // Comparing with a list of one checks two things: the damaged file was set aside exactly once,
    // and its bytes were not changed.
    EXPECT_EQ(KeptAside("savegame.txt"), std::vector<std::string>{garbage});
    EXPECT_EQ(KeptAside("preferences.json"), std::vector<std::string>{"{\"TestKey\": "});
    // The two messages differ in one word, "from" and "with", so neither check can pass on the
    // other's message.
    EXPECT_TRUE(r.Logged("the game goes on from the backup", "error")) << r.output;
    EXPECT_TRUE(r.Logged("the game goes on with the backup", "error")) << r.output;
    // The backup's game went on and was saved; it is still the backup of that save.
    const std::vector<std::string> lines = SaveLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "35|2|0|0|12|4|0|7");
    EXPECT_NE(lines[2].find("toy_bone|"), std::string::npos) << lines[2];
    // The unknown item stands at the end of the line with its count of 4 intact.
    EXPECT_TRUE(lines[2].ends_with("|item_of_a_later_version|4|")) << lines[2];
    // The last line grows from 40 to 41 over the 60 frames of the default run. The narrow
    // tolerance needs frames of a fixed length, not ones measured by the real clock.
    EXPECT_NEAR(std::stof(lines[7]), 41.0f, 1e-3);
    // A save that first copied the damaged file over the backup would destroy the last good game.
    EXPECT_EQ(Bytes(Backup()), backup);
    // With exceptions off, broken JSON gives a discarded value, for which contains is false, so
    // the test fails with a message instead of an exception.
    const auto prefs = nlohmann::json::parse(Bytes(Prefs()), nullptr, false);
    ASSERT_TRUE(prefs.contains("TestKey")) << prefs;
    EXPECT_EQ(prefs["TestKey"].value("value", ""), "from the backup") << prefs;
}

TEST_F(PlayerData, NegativeCountsInTheMapAndItemsLinesReadNoEntryAndSavingGoesOn) {
    // The items line claims -3 entries and the map line -1. Both must read as empty, and the lines
    // after them must still be found in their places.
    ASSERT_TRUE(engine::files::WriteUtf16Text(
        Save(), "8\n35|2|0|0|12|4|0|7\n-3|toy_bone|9|\n-1|\neaster|2025\neaster|2025\n\n40"));
    const Outcome r = Play();
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(r.Logged("damaged", "error")) << r.output;
    // A negative count is not treated as damage, so the file is read on and not set aside.
    EXPECT_TRUE(KeptAside("savegame.txt").empty());
    EXPECT_EQ(r.Count("save"), 1);
    const std::vector<std::string> lines = SaveLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "35|2|0|0|12|4|0|7");
    // The entry behind the negative count must be skipped; read all the same, it would bring back
    // the count of 9.
    EXPECT_EQ(lines[2].find("toy_bone|9"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "11|0|1|0|1|1|0|1|1|1|0|0|");  // the six regular rooms only
}

TEST_F(PlayerData, PreferencesOutOfRangeAreRefusedByKeyAndWrittenBackAsTheyWere) {
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; the second number is the lowest
    // of 64 bits and would become 0. 1e39 lies above the largest float, about 3.4e38.
    WriteBytes(Prefs(), R"({"Huge": {"type": "int", "value": 4294967297},
                            "Lowest": {"type": "int", "value": -9223372036854775808},
                            "Far": {"type": "float", "value": 1e39},
                            "TestKey": {"type": "string", "value": "kept"}})");
    const Outcome r = Play();
    EXPECT_EQ(r.status, 0) << r.output;
    for (const char* key : {"'Huge'", "'Lowest'", "'Far'"})
        EXPECT_TRUE(r.Logged(key, "warning")) << key << r.output;
    const auto prefs = nlohmann::json::parse(Bytes(Prefs()), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << Bytes(Prefs());
    // The number is compared as text, so a value that was narrowed or turned into a float on the
    // way cannot pass.
    EXPECT_EQ(prefs["Huge"]["value"].dump(), "4294967297");
    EXPECT_EQ(prefs["Lowest"]["value"].dump(), "-9223372036854775808");
    EXPECT_EQ(prefs["Far"]["value"].get<double>(), 1e39);
    EXPECT_EQ(prefs["TestKey"]["value"], "kept");
}

TEST_F(PlayerData, DamagedGameDataEndsTheRunWithStatusThreeAndNothingSaved) {
    struct Case {
        const char* file;
        bool cutInHalf;  // else replaced by broken JSON
    };
    const Case cases[] = {{"catalog/items/catalog.json", true},
                          {"templates/global.json", false},
                          {"scenes/sleep.scene.json", true}};
    const auto data = dir.path() / "data";
    // The damage is done to a copy, which leaves the assets used by the other tests as they are.
    std::filesystem::copy(testing_support::AssetsDir(), data,
                          std::filesystem::copy_options::recursive);
    ASSERT_TRUE(engine::files::WriteUtf16Text(Save(), kGoodSave));
    // The backup differs from the savegame, so a run that copies one over the other is noticed.
    ASSERT_TRUE(engine::files::WriteUtf16Text(Backup(), "8\n1|0|0|0|0|0|0|0\n0|\n0|\n\n\n\n1"));
    WriteBytes(Prefs(), R"({"DogSkin": {"type": "int", "value": 2}})");
    const std::string save = Bytes(Save()), backup = Bytes(Backup()), prefs = Bytes(Prefs());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string good = Bytes(data / c.file);
        // Half of a JSON file lacks its closing brackets, so it cannot be parsed.
        WriteBytes(data / c.file, c.cutInHalf ? good.substr(0, good.size() / 2) : "{ broken");
        const Outcome r = Play("--frames 60 --data-dir " + Quoted(data));
        // The file is mended before the checks, so each case has just one damaged file and the
        // last run finds complete data.
        WriteBytes(data / c.file, good);
        EXPECT_EQ(r.status, 3) << r.output;
        EXPECT_NE(r.output.find("game data"), std::string::npos) << r.output;
        EXPECT_EQ(r.Count("save"), 0);
        EXPECT_EQ(Bytes(Save()), save);
        EXPECT_EQ(Bytes(Backup()), backup);
        EXPECT_EQ(Bytes(Prefs()), prefs);
    }
    // Mended, the same data plays the saved inventory on.
    const Outcome mended = Play("--frames 60 --data-dir " + Quoted(data));
    EXPECT_EQ(mended.status, 0) << mended.output;
    // The 3 pieces from the prepared savegame are still there after the three refused starts.
    EXPECT_NE(SaveLines()[2].find("toy_bone|3|"), std::string::npos) << SaveLines()[2];
}

TEST_F(PlayerData, TemporariesLeftByAnEndedRunAreRemovedAtTheNextStart) {
    // The names carry the id of a process that really ended; a made-up number could belong to one
    // still running.
    const std::string ended = std::to_string(EndedProcess());
    const std::vector<std::string> stale = {".savegame.txt.tmp" + ended + "_0",
                                            ".savegame.txt.bak.tmp" + ended + "_1",
                                            ".preferences.json.tmp" + ended + "_2"};
    for (const auto& name : stale)
        WriteBytes(SaveDir() / name, "half a fi");
    const Outcome r = Play();
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.Logged("Removed 3 temporary files", "info")) << r.output;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Temporaries().empty()) << Temporaries().front();
    EXPECT_EQ(SaveLines()[0], "8");
}

// The shell sets the file size limit to 0 and ignores SIGXFSZ, which the game inherits. Without
// the trap the first write would kill the process; with it the write returns an error the game can
// report.
TEST_F(PlayerData, AFinalSaveThatFailsEndsWithStatusFourAndLeavesTheFiles) {
    ASSERT_TRUE(engine::files::WriteUtf16Text(Save(), kGoodSave));
    ASSERT_TRUE(engine::files::WriteUtf16Text(Backup(), "8\n1|0|0|0|0|0|0|0\n0|\n0|\n\n\n\n1"));
    WriteBytes(Prefs(), R"({"DogSkin": {"type": "int", "value": 2}})");
    const std::string save = Bytes(Save()), backup = Bytes(Backup()), prefs = Bytes(Prefs());
    // No file may grow: every write fails as on a full disk. The trace cannot be written either.
    const Outcome r = Play("--frames 60", "ulimit -f 0; trap '' XFSZ; ");
    EXPECT_EQ(r.status, 4) << r.output;
    EXPECT_NE(r.output.find("could not be saved at the end"), std::string::npos) << r.output;
    // A save written straight into the old file would have emptied it before failing.
    EXPECT_EQ(Bytes(Save()), save);
    EXPECT_EQ(Bytes(Backup()), backup);
    EXPECT_EQ(Bytes(Prefs()), prefs);
    EXPECT_TRUE(Temporaries().empty()) << Temporaries().front();
}

// The number of frames is far too high to be reached, so only the signal ends the run. The shell
// polls for the trace file up to 10000 times, a millisecond apart, then sends the signal and
// passes on the game's own exit status.
TEST_F(PlayerData, SigtermAtTheVeryStartEndsTheRunNormally) {
    // The trace file is there before anything is loaded; the signal follows at once.
    const auto done = testing_support::RunCommand(
        std::string(PUP_EXECUTABLE) + " --headless --frames 100000000 --save-dir " +
        Quoted(SaveDir()) + " --trace " + Quoted(Trace()) + " & game=$!; n=0; while [ ! -e " +
        Quoted(Trace()) + " ] && [ $n -lt 10000 ]; do sleep 0.001; n=$((n+1)); done; " +
        "kill -TERM $game; wait $game; exit $?");
    // A process killed by the signal would give 128 + 15 = 143 here; 0 means the game caught it
    // and left by itself.
    EXPECT_EQ(done.status, 0) << done.output;
    std::ifstream in(Trace());
    std::string line, last;
    while (std::getline(in, line))
        last = line;
    // The quit record has to be the last line, so nothing is traced after it. With no trace at
    // all, last stays empty and the check fails.
    EXPECT_NE(last.find("\"type\":\"quit\""), std::string::npos) << last;
}

}  // namespace
