/*
 * Runs the built game as a separate process and judges it from outside, by exit status, printed
 * output and the trace it writes. The cases expect status 0 for a normal run, 2 for bad arguments
 * or scripts and 3 for missing data. Each test keeps its save directory, scripts and trace in its
 * own TempDir, so no test sees another's files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TestSupport.h"

using testing_support::TempDir;

namespace {
using testing_support::RunCommand;
// The arguments form one command line, so paths have to go through Q before they are joined in.
testing_support::CommandResult RunGame(const std::string& args) {
    return RunCommand(std::string(PUP_EXECUTABLE) + " " + args);
}
std::string Q(const std::filesystem::path& p) {
    return testing_support::Quoted(p);
}
}  // namespace

TEST(Runner, HeadlessFramesRunAndTraceEndsWithQuit) {
    TempDir dir;
    const auto trace = dir.path() / "trace.jsonl";
    const auto r = RunGame("--headless --frames 120 --save-dir " + Q(dir.path() / "save") +
                           " --trace " + Q(trace));
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(trace);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) {
        // Each line is parsed on its own, so the trace must hold one complete JSON value per line.
        ASSERT_NO_THROW(lines.push_back(nlohmann::json::parse(line))) << line;
        EXPECT_TRUE(lines.back().contains("frame") && lines.back().contains("t") &&
                    lines.back().contains("type"));
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["type"], "quit");
    // The last entry must carry the same number as `--frames`, so a run that stops early or late
    // fails here.
    EXPECT_EQ(lines.back()["frame"], 120);
}

TEST(Runner, BadArgumentsAndScriptsExitTwoNamingTheFault) {
    TempDir dir;
    std::ofstream(dir.path() / "bad.script") << "# a comment\nwait 0.5\n\njump 3\n";
    std::ofstream(dir.path() / "badargs.script") << "tap 10\n";
    struct Case {
        std::string args;
        std::string expected;
    };
    const Case cases[] = {
        {"--headless --frames abc", "--frames"},
        {"--headless --frames", "--frames"},
        {"--headless --size 10by10", "--size"},
        {"--headless --date 2024-13-01", "--date"},
        {"--headless --bogus", "--bogus"},
        {"--headless --script " + Q(dir.path() / "bad.script"), "line 4"},
        {"--headless --script " + Q(dir.path() / "badargs.script"), "line 1"},
        {"--headless --script " + Q(dir.path() / "none.script"), "--script"},
    };
    for (const Case& c : cases) {
        // The save directory is added last, so in the case that ends in a bare `--frames` the word
        // that follows it is `--save-dir`, not a number.
        const auto r = RunGame(c.args + " --save-dir " + Q(dir.path() / "save"));
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(Runner, MissingDataExitsThree) {
    TempDir dir;
    // The fresh temporary directory serves as the data directory, and nothing has been put in it.
    const auto r = RunGame("--headless --frames 5 --data-dir " + Q(dir.path()) + " --save-dir " +
                           Q(dir.path() / "save"));
    EXPECT_EQ(r.status, 3) << r.output;
}

TEST(Runner, ScriptRunsToItsEndAndQuitEndsEarly) {
    TempDir dir;
    // `quit` stands before a long wait on purpose: a run that ignored it would go on into `wait
    // 100`.
    std::ofstream(dir.path() / "play.script")
        << "tap 100 100\nswipe 300 300 left\nkey escape\nwait 0.5\nfocus-lost\nquit\nwait 100\n";
    const auto trace = dir.path() / "trace.jsonl";
    const auto r = RunGame("--headless --fps 30 --script " + Q(dir.path() / "play.script") +
                           " --trace " + Q(trace) + " --save-dir " + Q(dir.path() / "save"));
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(trace);
    std::string line, last;
    // Only the last line matters here, so the earlier ones are read but not parsed.
    while (std::getline(in, line))
        last = line;
    const auto j = nlohmann::json::parse(last);
    EXPECT_EQ(j["type"], "quit");
    // At 30 frames a second the bound of 60 is two seconds, which leaves room for the short wait
    // before `quit`.
    EXPECT_LT(j["frame"].get<int>(), 60) << "the quit line ended the run before 'wait 100'";
}
