// The game's ground floor (src/base/): ids, enumerations and small value types that every game
// folder shares (minigame ids, seasons, rooms, item tabs, bones, game time, the calendar, effect
// names, dog events). It includes only the engine; every other game folder may include it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace game {

// The minigame ids. Scoped, because the minigame classes carry the same names.
enum class Minigames : std::int32_t {
    MinigameSleep = 0,
    MinigameStd = 1,
    MinigameStroke = 2,
    MinigameWash = 3,
    MinigameGarden = 4,
    MinigameBrush = 5,
    MinigameDress = 6,
    MinigameDisco = 7,
    MinigameTrampolin = 8,
    MinigameCommingSoon = 9,
    MinigameDogSelection = 10,
    numMinigames = 11,
    MinigameUndef = 12,
};

constexpr int kNumMinigames = static_cast<int>(Minigames::numMinigames);

// The id's name as authored ("MinigameStd"); "?" for a value outside the enumeration.
std::string_view MinigameName(Minigames id);

}  // namespace game

template <>
struct engine::EnumNames<game::Minigames> {
    static constexpr std::string_view names[] = {
        "MinigameSleep",     "MinigameStd",         "MinigameStroke",       "MinigameWash",
        "MinigameGarden",    "MinigameBrush",       "MinigameDress",        "MinigameDisco",
        "MinigameTrampolin", "MinigameCommingSoon", "MinigameDogSelection", "numMinigames",
        "MinigameUndef"};
};
