/*
 * Runs the game executable headless in a child shell and turns what it leaves on disk into values
 * that tests can check. PlayScript writes a script file and hands over to Play, which starts the
 * game and loads its trace into an Outcome; the Outcome queries then filter those lines by their
 * "type" field. The save folder outlives a run, so a second run in the same directory starts from
 * the first one's files.
 */
#include "GameRunner.h"

#include <fstream>

#include "platform/Files.h"
#include "support/TestSupport.h"

namespace game_run {

int Outcome::Count(std::string_view type) const {
    int n = 0;
    for (const auto& line : trace)
        n += line.value("type", "") == type;
    return n;
}

bool Outcome::Logged(std::string_view fragment, std::string_view level) const {
    for (const auto& line : trace)
        if (line.value("type", "") == "log" && line.value("level", "") == level &&
            line.value("text", "").find(fragment) != std::string::npos)
            return true;
    return false;
}

std::vector<nlohmann::json> Outcome::Of(std::string_view type) const {
    std::vector<nlohmann::json> out;
    for (const auto& line : trace)
        if (line.value("type", "") == type)
            out.push_back(line);
    return out;
}

std::vector<std::string> Outcome::Minigames() const {
    std::vector<std::string> out;
    for (const auto& line : Of("minigame"))
        out.push_back(line.value("id", ""));
    return out;
}

Outcome Play(const std::filesystem::path& dir, const std::string& arguments,
             const std::string& shellBefore) {
    const auto trace = dir / "trace.jsonl";
    // Play may run repeatedly in one directory; without this, a run that wrote no trace would be
    // judged by the previous run's lines.
    std::filesystem::remove(trace);
    // shellBefore is joined directly to "exec", so it must end with its own separator, such as ";
    // ". Arguments go in unquoted, so callers quote their paths.
    const auto run = testing_support::RunCommand(
        shellBefore + "exec " + std::string(PUP_EXECUTABLE) + " --headless --save-dir " +
        testing_support::Quoted(dir / "save") + " --trace " + testing_support::Quoted(trace) + " " +
        arguments);
    Outcome r;
    r.status = run.status;
    r.output = run.output;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        r.trace.push_back(nlohmann::json::parse(line, nullptr, false));
    return r;
}

Outcome PlayScript(const std::filesystem::path& dir, const std::string& lines,
                   const std::string& arguments) {
    const auto script = dir / "play.script";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the game starts.
    std::ofstream(script) << lines;
    return Play(dir, "--script " + testing_support::Quoted(script) + " " + arguments);
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    const engine::ReadResult text = engine::files::ReadUtf16Text(file);
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.data.find('\n', start)) != std::string::npos; start = at + 1)
        out.push_back(text.data.substr(start, at - start));
    // The rest after the last newline is also a line: "a\n" gives "a" and "", and an empty text
    // gives one empty string.
    out.push_back(text.data.substr(start));
    return out;
}

nlohmann::json Preferences(const std::filesystem::path& saveDir) {
    std::ifstream in(saveDir / "preferences.json");
    // A missing or malformed file gives a discarded value, not an exception; test it with
    // is_discarded().
    return nlohmann::json::parse(in, nullptr, false);
}

std::string ThroughTheMap(MapRoom room, std::string_view settle) {
    struct Point {
        MapRoom room;
        const char* tap;
    };
    static constexpr Point kRooms[] = {
        {MapRoom::LivingRoom, "331 276"}, {MapRoom::Bathroom, "537 276"},
        {MapRoom::Garden, "743 276"},     {MapRoom::PhotoStudio, "331 444"},
        {MapRoom::Disco, "537 444"},      {MapRoom::DogSelection, "949 444"},
        {MapRoom::Trampoline, "743 444"},
    };
    // Bathroom with "3" gives tap 1231 49, wait 1, tap 537 276, wait 3.
    std::string lines = "tap 1231 49\nwait 1\n";
    for (const Point& p : kRooms)
        if (p.room == room)
            lines += std::string("tap ") + p.tap + "\nwait " + std::string(settle) + "\n";
    return lines;
}

std::string TapsOverTheLivingRoomZones() {
    // 8 taps left of the puppy and 12 right, each followed by 0.2 s, add 4 s of waiting to a
    // script.
    std::string taps;
    for (int y : {405, 435})
        for (int x : {330, 390, 450, 510})
            taps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.2\n";
    for (int y : {390, 420, 445})
        for (int x : {740, 800, 860, 910})
            taps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.2\n";
    return taps;
}

}  // namespace game_run
