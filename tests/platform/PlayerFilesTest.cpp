/*
 * Exercises the handling of player files on real files in a temporary folder: damaged files kept
 * aside under dated names, replacement with a backup, and the clearing of leftover temporaries.
 * Each test makes its own TempDir, writes raw bytes into it, calls player_files and then compares
 * the folder's listing and the files' contents. A forked child that has already ended supplies the
 * process id for leftovers, while the test's own id stands for a process still running.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/PlayerFiles.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// Directory iteration has no specified order, so the names are sorted before they are compared
// with a list. Folders are listed too.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The unnamed stream is closed at the end of the statement, so the bytes can be read back as soon
// as this returns.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The id of a process that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit so that it does not run the exit handlers it inherited from
    // the test process. Waiting for it matters: until then the ended child keeps its id as a
    // zombie and would still look alive to a check by id.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(PlayerFiles, DamagedFilesAreKeptByteForByteAndOnlyTheLastFiveStay) {
    TempDir dir;
    const auto file = dir.path() / "savegame.txt";
    // The length is given because of the null byte in the middle, where a plain C string would
    // end. The 11 bytes include the literal's terminating null.
    const std::string garbage("\xFF\xFEgar\0bage", 11);
    Write(file, garbage);
    std::string error;
    const auto first = player_files::KeepDamaged(file, {2024, 3, 5, 9, 8, 7}, error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->filename(), "savegame.txt.damaged-20240305-090807");
    EXPECT_EQ(files::ReadAll(*first).data, garbage);
    EXPECT_EQ(files::ReadAll(file).data, garbage) << "the file itself is the caller's";
    // The same second again gets a name of its own.
    const auto second = player_files::KeepDamaged(file, {2024, 3, 5, 9, 8, 7}, error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->filename(), "savegame.txt.damaged-20240305-090807-2");
    // These five copies, for minutes 10 to 14, bring the total to seven. Only five may stay, so
    // both copies from 09:08:07 have to go.
    for (int minute = 10; minute < 15; ++minute)
        ASSERT_TRUE(player_files::KeepDamaged(file, {2024, 3, 5, 9, minute, 0}, error)) << error;
    EXPECT_EQ(NamesIn(dir.path()),
              (std::vector<std::string>{
                  "savegame.txt", "savegame.txt.damaged-20240305-091000",
                  "savegame.txt.damaged-20240305-091100", "savegame.txt.damaged-20240305-091200",
                  "savegame.txt.damaged-20240305-091300", "savegame.txt.damaged-20240305-091400"}));
}

TEST(PlayerFiles, ReplacingKeepsTheReplacedFileAsTheBackupAndAFailureChangesNothing) {
    TempDir dir;
    const auto file = dir.path() / "savegame.txt";
    const auto backup = player_files::BackupOf(file);
    std::string error, warning;
    ASSERT_TRUE(player_files::ReplaceKeepingBackup(file, "one", error, warning)) << error;
    EXPECT_FALSE(files::Exists(backup));
    ASSERT_TRUE(player_files::ReplaceKeepingBackup(file, "two", error, warning)) << error;
    // If this call wrote anything, "two" would move into the backup and the last different
    // content, "one", would be lost.
    ASSERT_TRUE(player_files::ReplaceKeepingBackup(file, "two", error, warning)) << error;
    EXPECT_EQ(files::ReadAll(file).data, "two");
    EXPECT_EQ(files::ReadAll(backup).data, "one") << "the same bytes again write nothing";
    EXPECT_TRUE(warning.empty()) << warning;

    // A folder in the file's place cannot be replaced: both files stay as they were.
    const auto blocked = dir.path() / "blocked.txt";
    // The folder is given content so that it cannot be mistaken for an empty one that a rename
    // might replace.
    std::filesystem::create_directories(blocked / "inside");
    Write(player_files::BackupOf(blocked), "old backup");
    EXPECT_FALSE(player_files::ReplaceKeepingBackup(blocked, "new", error, warning));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_EQ(files::ReadAll(player_files::BackupOf(blocked)).data, "old backup");
}

TEST(PlayerFiles, OnlyTemporariesOfEndedProcessesAreRemoved) {
    TempDir dir;
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    // A temporary's name is a dot, the target's name, ".tmp", the process id, an underscore and a
    // counter.
    const std::vector<std::string> stale = {".savegame.txt.tmp" + ended + "_0",
                                            ".savegame.txt.bak.tmp" + ended + "_12",
                                            ".preferences.json.tmp" + ended + "_3"};
    // Each name misses one condition for removal; the last has no target name in front of ".tmp".
    const std::vector<std::string> kept = {
        ".savegame.txt.tmp" + running + "_0",  // a save in progress
        "savegame.txt",
        "savegame.txt.tmp" + ended + "_0",  // not hidden: not one of ours
        ".savegame.txt.tmp" + ended,        // no counter
        ".savegame.txt.tmpx_1",
        ".tmp" + ended + "_1",
    };
    for (const auto& name : stale)
        Write(dir.path() / name, "part");
    for (const auto& name : kept)
        Write(dir.path() / name, "keep");
    std::filesystem::create_directories(dir.path() / (".photo.png.tmp" + ended + "_4"));
    // Three is the number of stale files; the folder with a matching name is not counted.
    EXPECT_EQ(player_files::RemoveStaleTemporaries(dir.path()), 3);
    std::vector<std::string> expected = kept;
    expected.push_back(".photo.png.tmp" + ended + "_4");  // a folder is never removed
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(dir.path()), expected);
    EXPECT_EQ(player_files::RemoveStaleTemporaries(dir.path() / "missing"), 0);
}

}  // namespace
