/*
 * Checks that preferences survive damaged files, values out of range and failed saves. The fixture
 * places the preferences file and its backup in a temporary folder, a Preferences object loads
 * them, and the tests look at its values, the log and the bytes left on disk. Where a save
 * matters, a second object often reads the file again, so that the result comes from the disk and
 * not from memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerFiles.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// Each test gets a fixture of its own and so an empty folder; nothing carries over from one test
// to the next.
class PreferencesFile : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return dir.path() / "preferences.json"; }
    void Write(const std::filesystem::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The bytes of the files kept aside as damaged copies of `name`.
    std::vector<std::string> Kept(const std::string& name) const {
        std::vector<std::string> out;
        // The order of the result is that of the directory iteration, which is unspecified. The
        // tests therefore compare it only with lists of one entry or none.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with(name + ".damaged-"))
                out.push_back(files::ReadAll(entry.path()).data);
        return out;
    }
    TempDir dir;
};

const std::string kGood = R"({"DogSkin": {"type": "int", "value": 2}})";

TEST_F(PreferencesFile, ADamagedFileIsKeptAsideAndTheBackupReadInstead) {
    // The text breaks off inside the entry, as if writing had stopped half-way.
    Write(File(), "{\"DogSkin\": {\"type\"");
    Write(player_files::BackupOf(File()), kGood);
    ScopedLogCapture log;
    Preferences p(File());
    p.Load();
    EXPECT_EQ(p.GetInt("DogSkin", -1), 2);
    EXPECT_TRUE(log.Contains("the game goes on with the backup", LogLevel::Error));
    EXPECT_EQ(Kept("preferences.json"), std::vector<std::string>{"{\"DogSkin\": {\"type\""});
    EXPECT_EQ(files::ReadAll(File()).data, kGood) << "the backup is in the file's place again";
    // Saving moves the file just restored into the backup's place, so the backup holds the good
    // text afterwards and not the damaged one.
    p.SetInt("DogSkin", 3);
    ASSERT_TRUE(p.Save()) << p.saveError();
    EXPECT_EQ(files::ReadAll(player_files::BackupOf(File())).data, kGood);
}

TEST_F(PreferencesFile, WithoutAGoodBackupTheyStartEmptyAndSaveAgain) {
    // This is valid JSON, but an array where an object of keys is needed, so it counts as damaged
    // just like the broken syntax in the backup.
    Write(File(), "[1, 2]");
    Write(player_files::BackupOf(File()), "{ broken");
    ScopedLogCapture log;
    Preferences p(File());
    p.Load();
    EXPECT_FALSE(p.HasKey("DogSkin"));
    EXPECT_TRUE(log.Contains("default preferences", LogLevel::Error));
    EXPECT_EQ(Kept("preferences.json"), std::vector<std::string>{"[1, 2]"});
    // The unusable backup is kept aside as well, under its own name.
    EXPECT_EQ(Kept("preferences.json.bak"), std::vector<std::string>{"{ broken"});
    p.SetInt("DogSkin", 1);
    ASSERT_TRUE(p.Save()) << p.saveError();
    Preferences again(File());
    again.Load();
    EXPECT_EQ(again.GetInt("DogSkin"), 1);
}

TEST_F(PreferencesFile, ValuesOutOfRangeAreRefusedByKeyAndWrittenBackAsTheyWere) {
    // The first value is 2^32 + 1, which would turn into 1 if cut to 32 bits, and the second is
    // the smallest 64-bit integer, which would turn into 0. 1.5 is no integer, 1e39 is beyond the
    // largest float of about 3.4e38, and "colour" is no known type. The last entry is good and
    // must load despite its neighbours.
    const std::string text = R"({
        "big": {"type": "int", "value": 4294967297},
        "low": {"type": "int", "value": -9223372036854775808},
        "half": {"type": "int", "value": 1.5},
        "huge": {"type": "float", "value": 1e39},
        "kind": {"type": "colour", "value": 1},
        "DogSkin": {"type": "int", "value": 2}
    })";
    Write(File(), text);
    ScopedLogCapture log;
    Preferences p(File());
    p.Load();
    EXPECT_EQ(p.GetInt("DogSkin"), 2);
    for (const char* key : {"big", "low", "half", "huge", "kind"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(p.HasKey(key));
        EXPECT_EQ(p.GetInt(key, -7), -7);
        EXPECT_TRUE(log.Contains(engine::Concat({"'", key, "' is refused"}), LogLevel::Warning));
    }
    EXPECT_TRUE(Kept("preferences.json").empty()) << "refused entries do not damage the file";
    p.SetFloat("huge", 0.5f);  // a value set anew replaces the refused one
    ASSERT_TRUE(p.Save()) << p.saveError();
    // Parsed values are compared because layout and key order may differ from the text above. 0.5
    // has an exact binary form, so it passes from float to double unchanged.
    auto written = nlohmann::json::parse(files::ReadAll(File()).data);
    auto original = nlohmann::json::parse(text);
    original["huge"] = {{"type", "float"}, {"value", 0.5}};
    EXPECT_EQ(written, original);
}

TEST_F(PreferencesFile, ANonFiniteFloatIsNotSetSoThatTheFileStaysReadable) {
    Preferences p(File());
    // The good value is set first, so that the test can tell a refused call from one that clears
    // the key. JSON has no way to write infinity or NaN.
    p.SetFloat("volume", 0.5f);
    ScopedLogCapture log;
    for (float bad :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()})
        p.SetFloat("volume", bad);
    EXPECT_TRUE(log.Contains("'volume' is not set", LogLevel::Warning));
    ASSERT_TRUE(p.Save()) << p.saveError();
    Preferences again(File());
    again.Load();
    EXPECT_EQ(again.GetFloat("volume"), 0.5f);
}

TEST_F(PreferencesFile, AFailedSaveIsReportedAndChangesNothing) {
    Write(File(), kGood);
    Preferences p(File());
    p.Load();
    // A folder in the file's place cannot be replaced.
    std::filesystem::remove(File());
    // The file was loaded before the folder took its place, so only the save can fail here.
    std::filesystem::create_directories(File() / "inside");
    p.SetInt("DogSkin", 5);
    ScopedLogCapture log;
    EXPECT_FALSE(p.Save());
    EXPECT_FALSE(p.saveError().empty());
    EXPECT_TRUE(std::filesystem::is_directory(File() / "inside"));
    // With the folder gone the same object saves without being loaded again, and the success
    // clears the earlier error text.
    std::filesystem::remove_all(File());
    ASSERT_TRUE(p.Save()) << p.saveError();
    EXPECT_TRUE(p.saveError().empty());
}

}  // namespace
