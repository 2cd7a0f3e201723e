/*
 * Exercises file access, saved preferences and device resources against real files in a temporary
 * folder that each test makes for itself. What one call writes another reads back, so both sides
 * must agree on the encoding and on what counts as an error. Damaged input is written directly
 * through a stream, past the code under test. The replace test relies on fork and signals, so it
 * needs a POSIX system.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TempDir;

TEST(Files, Utf16TextRoundTripWithBomAndSurrogates) {
    TempDir dir;
    const auto path = dir.path() / "save.txt";
    // The dog takes a surrogate pair in UTF-16 (D83D DC36), while ü and the two Japanese
    // characters take one unit each.
    const std::string text = "8\nHündchen|🐶|日本\n|";
    ASSERT_TRUE(files::WriteUtf16Text(path, text));
    const ReadResult raw = files::ReadAll(path);
    ASSERT_TRUE(raw);
    ASSERT_GE(raw.data.size(), 4u);
    // FF FE is the little-endian byte order mark and '8' becomes 38 00. The explicit length keeps
    // the final zero byte, and the split literal stops the FE escape from taking the 8 as a
    // further hex digit.
    EXPECT_EQ(raw.data.substr(0, 4), std::string("\xFF\xFE"
                                                 "8\0",
                                                 4));
    const ReadResult back = files::ReadUtf16Text(path);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.data, text);
}

TEST(Files, MalformedUtf16IsRejectedNotGuessed) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // In order: a unit cut in half after 'a', D83D with nothing behind it, and DC00 with no high
    // half before it.
    const Case cases[] = {
        {"odd length", std::string("\xFF\xFE"
                                   "a\0b",
                                   5)},
        {"lone high surrogate", std::string("\xFF\xFE\x3D\xD8", 4)},
        {"lone low surrogate", std::string("\xFF\xFE\x00\xDC", 4)},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::ofstream(dir.path() / "f", std::ios::binary) << c.bytes;
        EXPECT_FALSE(files::ReadUtf16Text(dir.path() / "f")) << c.name;
    }
    std::string error;
    // C3 opens a two-byte sequence but 28 is no continuation byte, so the write must fail and
    // leave no file behind.
    EXPECT_FALSE(files::WriteUtf16Text(dir.path() / "g", "\xC3\x28", &error));
    EXPECT_FALSE(files::Exists(dir.path() / "g"));
}

TEST(Files, AtomicReplaceNeverShowsAPartialFileEvenWhenTheWriterIsKilled) {
    TempDir dir;
    const auto path = dir.path() / "data.bin";
    // 64 KiB and 512 KiB of different letters, so a truncated or mixed file equals neither.
    const std::string oldContent(64 << 10, 'o');
    const std::string newContent(512 << 10, 'n');
    ASSERT_TRUE(files::AtomicReplace(path, oldContent));

    // A child rewrites the file in a loop; it is killed at some point while writing.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop and so cannot return into the test runner; the signal ends
    // it.
    if (child == 0) {
        for (;;)
            files::AtomicReplace(path, newContent);
    }
    for (int i = 0; i < 100; ++i) {
        const ReadResult r = files::ReadAll(path);
        // A failed read counts as well: the name must not vanish between the old and the new
        // content.
        ASSERT_TRUE(r);
        ASSERT_TRUE(r.data == oldContent || r.data == newContent) << "size " << r.data.size();
    }
    // SIGKILL cannot be caught, so the child may stop in mid-write. Waiting for it makes sure
    // nothing writes during the last read or while the folder is removed.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const ReadResult last = files::ReadAll(path);
    EXPECT_TRUE(last.data == oldContent || last.data == newContent);
    // Only the target (and maybe a stray temporary) is there; no partial file under its name.
    EXPECT_TRUE(files::Exists(path));
}

TEST(Files, AtomicReplaceFailureLeavesTheOldFile) {
    TempDir dir;
    const auto path = dir.path() / "keep.txt";
    ASSERT_TRUE(files::AtomicReplace(path, std::string_view("old")));
    std::string error;
    EXPECT_FALSE(
        files::AtomicReplace(dir.path() / "missing" / "x.txt", std::string_view("x"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(files::ReadAll(path).data, "old");
}

TEST(Preferences, RoundTripKeepsKindsAndDeletes) {
    TempDir dir;
    const auto file = dir.path() / "prefs.json";
    {
        // The inner block ends the first instance, so the second one can know the values only from
        // the file. This Load finds no file yet.
        Preferences p(file);
        p.Load();
        p.SetInt("DogSkin", 3);
        p.SetFloat("volume", 0.25f);
        p.SetString("name", "Bello \"der\" Hund");
        p.SetInt("gone", 1);
        p.DeleteKey("gone");
        ASSERT_TRUE(p.Save());
    }
    Preferences q(file);
    q.Load();
    EXPECT_EQ(q.GetInt("DogSkin"), 3);
    EXPECT_FLOAT_EQ(q.GetFloat("volume"), 0.25f);
    EXPECT_EQ(q.GetString("name"), "Bello \"der\" Hund");
    EXPECT_FALSE(q.HasKey("gone"));
    // The key exists but holds a string, so the caller's default of -1 comes back.
    EXPECT_EQ(q.GetInt("name", -1), -1) << "a string is not read as an int";
}

TEST(Preferences, BrokenFileIsKeptAsideAndReported) {
    TempDir dir;
    const auto file = dir.path() / "prefs.json";
    std::ofstream(file) << "{ not json";
    ScopedLogCapture log;
    Preferences p(file);
    p.Load();
    EXPECT_TRUE(log.Contains("unreadable", LogLevel::Error));
    EXPECT_FALSE(p.HasKey("x"));
    // The end of the kept file's name is not fixed, so the folder is searched by prefix.
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(files::ReadAll(kept[0]).data, "{ not json");
}

TEST(Device, TextResourcesByNameAndLanguageCodes) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "resources" / "xml");
    std::ofstream(dir.path() / "resources" / "xml" / "lang_en.xml") << "<root/>";
    Device d(DeviceConfig{dir.path(), dir.path() / "save", SystemLanguage::German});
    EXPECT_EQ(d.LoadTextResource("xml/lang_en").data, "<root/>");
    EXPECT_FALSE(d.LoadTextResource("xml/lang_xx"));
    EXPECT_FALSE(d.LoadTextResource("../secret"));
    EXPECT_TRUE(files::Exists(dir.path() / "save"));
    EXPECT_EQ(SystemLanguageFromCode("de_DE.UTF-8"), SystemLanguage::German);
    // The region decides here, whereas for de_DE.UTF-8 the region and encoding do not matter. An
    // unlisted code gives Unknown rather than a default language.
    EXPECT_EQ(SystemLanguageFromCode("zh-TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(SystemLanguageFromCode("jp"), SystemLanguage::Japanese);
    EXPECT_EQ(SystemLanguageFromCode("xx"), SystemLanguage::Unknown);
}
