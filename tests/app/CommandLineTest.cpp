// The command line and the script as the player meets them: what --help says, what the game
// tells about odd arguments, and the limits on scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/PrintableText.h"
#include "support/TestSupport.h"

namespace {

using testing_support::Quoted;
using testing_support::RunCommand;
using testing_support::TempDir;

// Runs the built game as a separate process and checks its exit status and output. googletest
// makes a new fixture for each test, so saves, scripts and traces of one test stay out of the
// others.
class CommandLineTest : public ::testing::Test {
  protected:
    // `args` goes into the command line as it is, so paths in it must already be Quoted. The save
    // folder is added here to keep the runs inside the test's own folder.
    testing_support::CommandResult Game(const std::string& args) {
        return RunCommand(std::string(PUP_EXECUTABLE) + " " + args + " --save-dir " +
                          Quoted(dir.path() / "save"));
    }
    std::filesystem::path Script(const std::string& name, const std::string& text) {
        const auto path = dir.path() / name;
        // Binary mode keeps control bytes and line ends as given. The temporary stream closes at
        // the end of the statement, so the file is complete before the game reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The search goes on one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    TempDir dir;
};

TEST_F(CommandLineTest, HelpTellsWhatEveryOptionMeansAndHowToQuit) {
    const auto r = Game("--help");
    EXPECT_EQ(r.status, 0);
    // The spaces between option and description are part of the match, so a change to the help's
    // column width fails here.
    for (const char* line :
         {"--headless           no window and no sound device",
          "--language CODE      the device language", "--scene NAME         start in this scene",
          "--screenshot-dir DIR where \"screenshot NAME\" writes NAME.png", "Quit with Escape",
          "3 for missing or unreadable game data"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

TEST_F(CommandLineTest, TheLanguageChosenIsLoggedWithItsSource) {
    const auto trace = dir.path() / "trace.jsonl";
    auto r = Game("--headless --frames 1 --language de --trace " + Quoted(trace));
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(trace);
    const std::string traced((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(traced.find("Language: German (from --language de)"), std::string::npos) << traced;

    r = Game("--headless --frames 1 --language xx");
    // An unknown language is reported but does not stop the run, unlike an unknown scene, which
    // ends with status 2.
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("'xx' from --language xx is not a language this game knows"),
              std::string::npos)
        << r.output;

    // The C locale names no language: English, without a warning.
    r = RunCommand("env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 " + std::string(PUP_EXECUTABLE) +
                   " --headless --frames 1 --save-dir " + Quoted(dir.path() / "save"));
    // LC_ALL and LC_MESSAGES take precedence over LANG, so the command removes them; otherwise the
    // locale of the machine running the test could decide the result.
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("Language"), std::string::npos) << r.output;
}

TEST_F(CommandLineTest, AnUnknownSceneListsTheScenes) {
    const auto r = Game("--headless --frames 1 --scene nosuch");
    EXPECT_EQ(r.status, 2);
    // The expected text stops after the first scene, so the rest of the list may change freely.
    EXPECT_NE(r.output.find("no scene 'nosuch' in the scene list; the scenes are: sleep, "),
              std::string::npos)
        << r.output;
}

TEST_F(CommandLineTest, ScreenshotsWithoutAFolderAreNamedOnce) {
    const auto script = Script("shots.script", "screenshot one\nwait 0.1\nscreenshot two\n");
    const auto r = Game("--headless --script " + Quoted(script));
    EXPECT_EQ(r.status, 0) << r.output;
    // Two screenshots are asked for, so an exact count is needed: a plain search would also pass
    // if the message came twice.
    EXPECT_EQ(Count(r.output, "no --screenshot-dir"), 1u) << r.output;
}

// Each case gives a script, an argument or both, and the text the refusal must contain. The second
// script has a valid first line, which shows that the number in the message is that of the
// offending line: 90000 seconds is over the 86400 allowed. The binary script must come back with
// its bytes 01, FF and 7F written as escapes.
TEST_F(CommandLineTest, ScriptsOverTheLimitsAndBinaryScriptsAreRefusedReadably) {
    struct Case {
        std::string args;
        std::string script;
        std::string expected;
    } cases[] = {
        {"", "wait 1e9\n", "line 1: a time of more than a day (86400 seconds) is refused"},
        {"", "tap 1 1\nhold 5 5 90000\n", "line 2: a time of more than a day"},
        {"", "frames 2000000000\n", "line 1: more than 1000000000 frames are refused"},
        {"", std::string("\x01\xFF\x7Fjump\n", 8), "unknown command '\\x01\\xFF\\x7Fjump'"},
        {"--frames 1000000001", "", "--frames: '1000000001' is not a frame count"},
    };
    for (const Case& c : cases) {
        std::string args = "--headless " + c.args;
        // The frame count case has no script, so the refusal there can come from the argument
        // alone.
        if (!c.script.empty())
            args += " --script " + Quoted(Script("limits.script", c.script));
        const auto r = Game(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << args << "\n" << r.output;
        // The byte 0xFF occurs in no valid UTF-8 text, so finding it means that the script's bytes
        // were printed unescaped.
        EXPECT_EQ(r.output.find('\xFF'), std::string::npos) << "a raw byte reached the terminal";
    }
    // A day itself is allowed.
    EXPECT_EQ(Game("--headless --frames 1 --script " + Quoted(Script("day.script", "wait 86400\n")))
                  .status,
              0);
}

TEST(PrintableText, EscapesWhatATerminalWouldNotShow) {
    EXPECT_EQ(app::PrintableText("plain text"), "plain text");
    // Valid two-byte sequences pass unchanged; escaping everything above 0x7F would spoil accented
    // letters.
    EXPECT_EQ(app::PrintableText("Gr\xC3\xBC\xC3\x9F"), "Gr\xC3\xBC\xC3\x9F");
    // The length 9 is given because the string would otherwise end at the zero byte after "a".
    EXPECT_EQ(app::PrintableText(std::string("a\0b\tc\x1B[2J", 9)), "a\\x00b\\x09c\\x1B[2J");
    // C3 announces a second byte, but 28 is a plain "(". The lead byte alone is escaped and the
    // bracket stays as text.
    EXPECT_EQ(app::PrintableText("\xC3\x28 \xFF"), "\\xC3( \\xFF");
}

// scripts/play.sh with a display that cannot be opened falls back to the tour; with a bad
// argument it ends with the game's own message and status.
TEST_F(CommandLineTest, PlayFallsBackToTheTourOnlyWithoutADisplay) {
    // Two steps up from the executable: it is expected in a folder directly below the build
    // folder.
    const std::filesystem::path buildDir =
        std::filesystem::path(PUP_EXECUTABLE).parent_path().parent_path();
    // Forcing SDL to x11 on display :987, with the Wayland variable removed, keeps a developer's
    // real desktop from opening a window. TMPDIR points to the test's folder, where the tour's
    // trace is looked for below.
    const std::string play =
        "cd " + Quoted(dir.path()) +
        " && env -u WAYLAND_DISPLAY DISPLAY=:987 SDL_VIDEODRIVER=x11 "
        "PUP_SKIP_BUILD=1 TMPDIR=" +
        Quoted(dir.path()) + " BUILD_DIR=" + Quoted(buildDir) + " " +
        Quoted(testing_support::AssetsDir().parent_path() / "scripts" / "play.sh");
    auto r = RunCommand(play + " --frames 3 --save-dir " + Quoted(dir.path() / "save"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("running a headless tour; what happened is written to " +
                            (dir.path() / "tour.trace.jsonl").string()),
              std::string::npos)
        << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "tour.trace.jsonl"));

    r = RunCommand(play + " --bogus");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("unknown option '--bogus'"), std::string::npos) << r.output;
    // A bad argument must not be taken for a missing display: the tour would hide the game's own
    // message and its status 2.
    EXPECT_EQ(r.output.find("headless tour"), std::string::npos) << r.output;
}

}  // namespace
