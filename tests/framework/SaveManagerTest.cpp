/*
 * Checks how blobs are stored under a name by the different save managers: files with a header,
 * hex text in the preferences, or nothing at all. The standalone tests write files by hand or
 * inspect the bytes on disk, which fixes the layout: magic, version and length, four little-endian
 * bytes each, then the data, then zeros up to 65536 bytes. A missing or unrecognised save loads as
 * no value, whereas damaged content raises SaveReadError. The last tests go through the static
 * SaveManager, which needs a created component to pick a manager, and through Storage.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cctype>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "FrameworkTest.h"
#include "framework/scenes/Commandline.h"
#include "framework/storage/SaveManager.h"
#include "framework/storage/Storage.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using framework::Bytes;
using framework::SaveManager;
using framework::SaveManagerNindendoSwitch;
using framework::SaveManagerNull;
using framework::SaveManagerPreferences;
using framework::SaveManagerStandalone;
using framework::SaveReadError;
using framework::SaveWriteError;

namespace {

class SaveManagerTest : public framework_test::FrameworkTest {
  protected:
    testing_support::TempDir dir;

    // A failed read is recorded as a test failure but still returns the data, so the caller
    // carries on with what there is.
    std::string ReadFile(const std::filesystem::path& path) {
        const engine::ReadResult r = engine::files::ReadAll(path);
        EXPECT_TRUE(r.ok) << r.error;
        return r.data;
    }
    void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        // Binary mode keeps the bytes as given; the temporary stream is flushed and closed at the
        // end of the statement.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Builds the 12-byte file header by hand. The length is signed so that a test can write a
    // negative one.
    static std::string Head(std::uint32_t magic, std::uint32_t version, std::int32_t length) {
        std::string s;
        for (std::uint32_t v : {magic, version, static_cast<std::uint32_t>(length)}) {
            for (int i = 0; i < 4; ++i) {
                // Lowest byte first, whatever the host's byte order: 0xDEADBEEF becomes EF BE AD
                // DE.
                s += static_cast<char>((v >> (8 * i)) & 0xFF);
            }
        }
        return s;
    }
};

}  // namespace

TEST_F(SaveManagerTest, ThreeBytesGiveTheFullSizeFile) {
    SaveManagerStandalone manager(dir.path());
    manager.Initialize();
    const Bytes blob = {0x41, 0x42, 0x43};
    manager.Save("slot", blob);
    const std::filesystem::path path = dir.path() / "slot.save";
    EXPECT_EQ(manager.GetFilePath("slot"), path);
    const std::string file = ReadFile(path);
    ASSERT_EQ(file.size(), 65536u);
    // The explicit length of 15 is needed because the text contains zero bytes. "ABC" is a
    // separate literal since its letters are hex digits and would otherwise be read as part of the
    // preceding escape.
    EXPECT_EQ(file.substr(0, 15), std::string("\xEF\xBE\xAD\xDE\x01\x00\x00\x00\x03\x00\x00\x00"
                                              "ABC",
                                              15));
    // The header and data take 12 + 3 = 15 bytes, and the other 65521 are zero.
    EXPECT_EQ(file.find_first_not_of('\0', 15), std::string::npos);
    EXPECT_EQ(manager.Load("slot"), blob);
}

TEST_F(SaveManagerTest, LargeBlobHasNoPadding) {
    SaveManagerStandalone manager(dir.path());
    Bytes blob(70000);
    for (std::size_t i = 0; i < blob.size(); ++i) {
        // The cast keeps the low byte, so the pattern wraps: index 37 gives 259, stored as 3.
        blob[i] = static_cast<std::uint8_t>(i * 7);
    }
    manager.Save("big", blob);
    EXPECT_EQ(ReadFile(dir.path() / "big.save").size(), 12u + 70000u);
    EXPECT_EQ(manager.Load("big"), blob);
    // 65524 bytes of data plus the 12-byte header fill the minimum size exactly, so no padding is
    // added.
    Bytes exact(65536 - 12, 1);
    manager.Save("exact", exact);
    EXPECT_EQ(ReadFile(dir.path() / "exact.save").size(), 65536u);
    EXPECT_EQ(manager.Load("exact"), exact);
}

TEST_F(SaveManagerTest, EmptyBlobRoundTrips) {
    SaveManagerStandalone manager(dir.path());
    manager.Save("empty", {});
    const auto loaded = manager.Load("empty");
    // An empty save is still a save: it has a value of length zero, unlike a missing one.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->empty());
}

TEST_F(SaveManagerTest, VersionTwoLoadsVersionZeroAndWrongMagicLoadNone) {
    SaveManagerStandalone manager(dir.path());
    // A newer version is accepted, and so is a file without padding, here only 14 bytes long.
    WriteFile(dir.path() / "v2.save", Head(0xDEADBEEF, 2, 2) + "hi");
    WriteFile(dir.path() / "v0.save", Head(0xDEADBEEF, 0, 2) + "hi");
    WriteFile(dir.path() / "magic.save", Head(0xCAFEBABE, 1, 2) + "hi");
    EXPECT_EQ(manager.Load("v2"), (Bytes{'h', 'i'}));
    EXPECT_FALSE(manager.Load("v0").has_value());
    EXPECT_FALSE(manager.Load("magic").has_value());
    EXPECT_FALSE(manager.Load("missing").has_value());
}

// A wrong magic or version means no save, but these files are broken in themselves: 6 of 12 header
// bytes, a length of -1, 100 bytes announced with 10 present, and no content at all.
TEST_F(SaveManagerTest, DamagedFilesAreReadErrors) {
    SaveManagerStandalone manager(dir.path());
    WriteFile(dir.path() / "short.save", std::string("\xEF\xBE\xAD\xDE\x01\x00", 6));
    WriteFile(dir.path() / "negative.save", Head(0xDEADBEEF, 1, -1));
    WriteFile(dir.path() / "oversized.save", Head(0xDEADBEEF, 1, 100) + "only a few");
    WriteFile(dir.path() / "nothing.save", "");
    EXPECT_THROW(manager.Load("short"), SaveReadError);
    EXPECT_THROW(manager.Load("negative"), SaveReadError);
    EXPECT_THROW(manager.Load("oversized"), SaveReadError);
    EXPECT_THROW(manager.Load("nothing"), SaveReadError);
    // Nothing else broke: a good file next to them still loads.
    manager.Save("good", Bytes{1, 2});
    EXPECT_EQ(manager.Load("good"), (Bytes{1, 2}));
}

TEST_F(SaveManagerTest, SavingReplacesTheFileWithoutLeftovers) {
    SaveManagerStandalone manager(dir.path());
    manager.Save("slot", Bytes(70000, 9));
    // The new image is smaller than the old one, 65536 bytes against 70012, so a leftover tail
    // would show in the file size.
    manager.Save("slot", Bytes{5});
    EXPECT_EQ(ReadFile(dir.path() / "slot.save").size(), 65536u);
    EXPECT_EQ(manager.Load("slot"), (Bytes{5}));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);  // no temporary file is left behind
}

namespace {

// Files may not grow past `bytes` while it lives (a write beyond fails with EFBIG instead of
// raising SIGXFSZ); works for every user, root included.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_Old);
        // By default SIGXFSZ ends the process, so it has to be ignored before the limit is in
        // force.
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Copying the old limits leaves the hard limit alone; only the soft one is lowered, which
        // an ordinary user may raise again.
        rlimit limited = m_Old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old handler returns, so the signal cannot strike in
        // between.
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }
    // A copy would restore the limits a second time, possibly while another limit is meant to
    // hold.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = SIG_DFL;
};

}  // namespace

TEST_F(SaveManagerTest, WriteErrorsReachTheCallerAndKeepTheOldFile) {
    SaveManagerStandalone manager(dir.path());
    manager.Save("slot", Bytes{1, 2, 3});
    {
        // The inner block ends the limit before the checks that follow.
        const FileSizeLimit limit(1000);  // the next 65536-byte image cannot be written
        EXPECT_THROW(manager.Save("slot", Bytes{9}), SaveWriteError);
    }
    EXPECT_EQ(manager.Load("slot"), (Bytes{1, 2, 3}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);  // and no temporary file is left behind

    // Save does not create missing folders; it reports them as a write error.
    SaveManagerStandalone nowhere(dir.path() / "missing-folder" / "deeper");
    EXPECT_THROW(nowhere.Save("slot", Bytes{1}), SaveWriteError);
}

TEST_F(SaveManagerTest, StorageBlobThroughTheStandaloneManager) {
    framework::Storage::SetInt("coins", 12);
    std::ostringstream out;
    framework::Storage::IO::SaveToStream(out);
    const std::string blob = out.str();
    SaveManagerStandalone manager(dir.path());
    manager.Save("storage", Bytes(blob.begin(), blob.end()));
    // Clears the value in memory, so the 12 read at the end can only come from the saved blob.
    framework::Storage::DeleteAll();
    const auto loaded = manager.Load("storage");
    ASSERT_TRUE(loaded);
    std::istringstream in(std::string(loaded->begin(), loaded->end()));
    framework::Storage::IO::LoadFromStream(in);
    EXPECT_EQ(framework::Storage::GetInt("coins", 0), 12);
}

// --- preferences -------------------------------------------------------------------------------

TEST_F(SaveManagerTest, PreferencesStoreUpperCaseHex) {
    engine::Preferences prefs;
    SaveManagerPreferences manager(prefs);
    manager.Save("blob", Bytes{0x0A, 0xFF});
    EXPECT_EQ(prefs.GetString("blob"), "0AFF");
    EXPECT_EQ(manager.Load("blob"), (Bytes{0x0A, 0xFF}));
    EXPECT_FALSE(manager.Load("missing").has_value());
    // Here an empty blob is indistinguishable from a missing one, unlike with the standalone
    // manager.
    manager.Save("none", {});
    EXPECT_FALSE(manager.Load("none").has_value());
    // Saving writes upper case, but loading accepts lower case too.
    prefs.SetString("lower", "0aff");
    EXPECT_EQ(manager.Load("lower"), (Bytes{0x0A, 0xFF}));
}

TEST_F(SaveManagerTest, PreferencesRoundTripEveryByteValue) {
    engine::Preferences prefs;
    SaveManagerPreferences manager(prefs);
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::uint8_t>(i);
    }
    manager.Save("all", all);
    const std::string text = prefs.GetString("all");
    ASSERT_EQ(text.size(), 512u);
    EXPECT_EQ(text.substr(0, 8), "00010203");
    // Each byte takes two characters, so byte 0x9A starts at position 308 and the next four
    // characters cover 0x9A and 0x9B.
    EXPECT_EQ(text.substr(2 * 0x9A, 4), "9A9B");
    EXPECT_EQ(manager.Load("all"), all);
    std::string lower = text;
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    prefs.SetString("lower", lower);
    EXPECT_EQ(manager.Load("lower"), all);
}

TEST_F(SaveManagerTest, PreferencesBadTextIsAReadError) {
    engine::Preferences prefs;
    SaveManagerPreferences manager(prefs);
    prefs.SetString("odd", "ABC");
    prefs.SetString("nothex", "0G");
    // Has an even length, so only a check of each character catches it; number parsers that skip
    // leading blanks would read it as 1.
    prefs.SetString("space", " 1");
    EXPECT_THROW(manager.Load("odd"), SaveReadError);
    EXPECT_THROW(manager.Load("nothex"), SaveReadError);
    EXPECT_THROW(manager.Load("space"), SaveReadError);
}

TEST_F(SaveManagerTest, NullAndSwitchManagersStoreNothing) {
    SaveManagerNull null;
    null.Initialize();
    null.Save("x", Bytes{1});
    EXPECT_FALSE(null.Load("x").has_value());
    SaveManagerNindendoSwitch console;
    console.Initialize();
    console.Save("x", Bytes{1});
    EXPECT_FALSE(console.Load("x").has_value());
    EXPECT_EQ(SaveManagerNindendoSwitch::GetFilePath("x"), "MySave:/x");
}

// --- the component -----------------------------------------------------------------------------

TEST_F(SaveManagerTest, ComponentChoosesStandaloneAndIsKeptOnLoad) {
    testing_support::TestEngine t;
    {
        // Before any component exists, Load and Save each log one error instead of throwing.
        engine::ScopedLogCapture log;
        Bytes data{9};
        EXPECT_FALSE(SaveManager::Load("early", data));
        // A failed load also clears the caller's buffer, so the old 9 does not survive.
        EXPECT_TRUE(data.empty());
        SaveManager::Save("early", Bytes{1});
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    }
    SaveManager& component = SaveManager::Create();
    EXPECT_TRUE(component.object().keepOnLoad());
    ASSERT_NE(dynamic_cast<SaveManagerStandalone*>(SaveManager::instance()), nullptr);
    SaveManager::Save("slot", Bytes{7, 8});
    EXPECT_TRUE(std::filesystem::exists(t.saveDir() / "slot.save"));
    Bytes data;
    EXPECT_TRUE(SaveManager::Load("slot", data));
    EXPECT_EQ(data, (Bytes{7, 8}));
    EXPECT_FALSE(SaveManager::Load("other", data));

    // A later component keeps the chosen manager.
    framework::ISaveManager* chosen = SaveManager::instance();
    // Creating another component must not replace the manager, or callers holding the pointer
    // would lose it.
    SaveManager::Create();
    EXPECT_EQ(SaveManager::instance(), chosen);
}

TEST_F(SaveManagerTest, DisabledByCommandLineStoresNothing) {
    testing_support::TestEngine t;
    // Must be set before Create, which reads the parameter when it chooses the manager.
    framework::Commandline::SetParamForTests("-SaveManagerEnabled", "false");
    SaveManager::Create();
    ASSERT_NE(dynamic_cast<SaveManagerNull*>(SaveManager::instance()), nullptr);
    SaveManager::Save("slot", Bytes{1});
    Bytes data;
    EXPECT_FALSE(SaveManager::Load("slot", data));
    EXPECT_FALSE(std::filesystem::exists(t.saveDir() / "slot.save"));
}

TEST_F(SaveManagerTest, ReadErrorsReachTheCallerOfTheFacade) {
    testing_support::TestEngine t;
    SaveManager::Create();
    // Two bytes are too few for the 12-byte header, so this counts as damage and the exception
    // passes through the static call.
    WriteFile(t.saveDir() / "bad.save", "xx");
    Bytes data;
    EXPECT_THROW(SaveManager::Load("bad", data), SaveReadError);
    SaveManager::Save("good", Bytes{3});
    EXPECT_TRUE(SaveManager::Load("good", data));
}

TEST_F(SaveManagerTest, PreferencesManagerOnTheEnginePreferences) {
    testing_support::TestEngine t;
    // Without an argument the manager works on the preferences of the running engine, so one must
    // exist.
    SaveManagerPreferences manager;
    manager.Save("k", Bytes{0x12});
    EXPECT_EQ(t.engine().preferences().GetString("k"), "12");
}

TEST_F(SaveManagerTest, StoragePassThroughUsesTheEnginePreferences) {
    testing_support::TestEngine t;
    // In this mode values go straight to the engine's preferences, as the next check reads them
    // there.
    framework::Storage::SetPassThrough(true);
    framework::Storage::SetInt("volume", 3);
    EXPECT_EQ(t.engine().preferences().GetInt("volume"), 3);
    std::ostringstream out;
    framework::Storage::IO::SaveToStream(out);  // writes the preferences file
    EXPECT_TRUE(std::filesystem::exists(t.engine().preferences().file()));
    // The mode is static state, so it is switched off again for whatever runs afterwards.
    framework::Storage::SetPassThrough(false);
}
