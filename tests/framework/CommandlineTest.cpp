/*
 * Checks that the command line source stays empty, so queries return the caller's defaults, while
 * values set through the test hook are parsed by type. A last test runs the file reader, whose
 * text does not reach the parameters either.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FrameworkTest.h"
#include "framework/scenes/Commandline.h"
#include "support/TestSupport.h"

using framework::Commandline;

namespace {
class CommandlineTest : public framework_test::FrameworkTest {};
}  // namespace

TEST_F(CommandlineTest, TheSourceIsEmptyAndEverythingStaysAtItsDefault) {
    EXPECT_TRUE(Commandline::isLoaded());
    EXPECT_FALSE(Commandline::Exists("-SaveManagerEnabled"));
    EXPECT_TRUE(Commandline::GetBool("-SaveManagerEnabled", true));
    EXPECT_EQ(Commandline::GetInt("-RandomSeed", 17), 17);
    EXPECT_FLOAT_EQ(Commandline::GetFloat("-Volume", 0.5f), 0.5f);
    EXPECT_EQ(Commandline::GetString("-Language", "xx"), "xx");
    EXPECT_EQ(Commandline::GetParam("-Language"), -1);
    // None of these four calls may add a parameter, whether the text comes directly, from a file
    // or from a background load.
    Commandline::AddParam("-Language", "de");
    Commandline::LoadFromText("-Language de");
    Commandline::LoadFromFile("/nonexistent");
    Commandline::LoadAsync();
    EXPECT_FALSE(Commandline::Exists("-Language"));
}

TEST_F(CommandlineTest, TestValuesAreParsed) {
    Commandline::SetParamForTests("-Flag", "True");
    Commandline::SetParamForTests("-Zero", "0");
    Commandline::SetParamForTests("-Seed", "42");
    Commandline::SetParamForTests("-Scale", "1.5");
    // Text that cannot be parsed gives back the caller's default, for each of the three types.
    Commandline::SetParamForTests("-Bad", "nope");
    EXPECT_TRUE(Commandline::GetBool("-Flag", false));
    EXPECT_FALSE(Commandline::GetBool("-Zero", true));
    EXPECT_EQ(Commandline::GetInt("-Seed", 0), 42);
    EXPECT_FLOAT_EQ(Commandline::GetFloat("-Scale", 0), 1.5f);
    EXPECT_TRUE(Commandline::GetBool("-Bad", true));
    EXPECT_EQ(Commandline::GetInt("-Bad", 3), 3);
    EXPECT_FLOAT_EQ(Commandline::GetFloat("-Bad", 2), 2.0f);
}

TEST_F(CommandlineTest, ReaderDecodesTheFileWhenItExists) {
    testing_support::TempDir data;
    std::filesystem::create_directories(data.path() / "streaming");
    {
        // The inner block closes the stream, so the text is on disk before the reader looks for
        // it.
        std::ofstream out(data.path() / "streaming" / "commandline.txt", std::ios::binary);
        // The three leading bytes are the UTF-8 byte order mark, which must be missing from the
        // text the reader returns.
        out << "\xEF\xBB\xBF-RumbleEnabled false";
    }
    engine::EngineConfig config;
    config.dataDir = data.path();
    testing_support::TestEngine t(config);
    EXPECT_EQ(Commandline::commandlinePath(),
              (data.path() / "streaming" / "commandline.txt").string());
    // The reader's object is kept across scene loads, so a change of scene does not cut off the
    // read.
    framework::CommandlineWebRequest& reader = framework::CommandlineWebRequest::Create();
    EXPECT_TRUE(reader.object().keepOnLoad());
    EXPECT_EQ(reader.object().name(), "Zzz_CommandlineWebRequest");
    t.Frames(1);
    EXPECT_TRUE(reader.done());
    EXPECT_EQ(reader.text(), "-RumbleEnabled false");
    // The text is not used further.
    EXPECT_FALSE(Commandline::Exists("-RumbleEnabled"));
}
