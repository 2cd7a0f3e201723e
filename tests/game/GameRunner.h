#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game_run {

// What a headless run of the shipped game left: its exit status, what it printed and its
// trace, one JSON object per line.
struct Outcome {
    int status = -1;
    std::string output;
    std::vector<nlohmann::json> trace;

    int Count(std::string_view type) const;
    bool Logged(std::string_view fragment, std::string_view level) const;
    // The trace lines of one type, in order.
    std::vector<nlohmann::json> Of(std::string_view type) const;
    // The ids of the minigame switches, in order.
    std::vector<std::string> Minigames() const;
};

// Runs the game headless with its save folder in `dir`/save and `arguments` added, e.g.
// "--frames 120" or "--script FILE". `shellBefore` runs in the game's shell first (limits, say).
Outcome Play(const std::filesystem::path& dir, const std::string& arguments,
             const std::string& shellBefore = {});
// Writes `lines` as a script file in `dir` and plays it.
Outcome PlayScript(const std::filesystem::path& dir, const std::string& lines,
                   const std::string& arguments = {});

// The rooms the map offers in the shipped game.
enum class MapRoom { LivingRoom, Bathroom, Garden, PhotoStudio, Disco, DogSelection, Trampoline };
// Script lines that open the map at 1280 x 720, tap `room` on it and wait `settle` seconds
// (as the script writes them) for the room to come in.
std::string ThroughTheMap(MapRoom room, std::string_view settle);

// Script taps over the floor beside and behind the puppy where the living room's drop zones lie
// at 1280 x 720 (the puppy itself left out): every room item lying there is under one of them.
std::string TapsOverTheLivingRoomZones();

// The lines of a UTF-16 text file (the savegame).
std::vector<std::string> Lines(const std::filesystem::path& file);
// The preferences file of a save folder, parsed; null when it cannot be read.
nlohmann::json Preferences(const std::filesystem::path& saveDir);

}  // namespace game_run
