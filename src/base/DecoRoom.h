#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace game {

// The rooms the player can decorate; each minigame names its room.
enum class DecoRoom : std::int32_t {
    start = 0,
    bath = 1,
    photo = 2,
    disco = 3,
    trampoline = 4,
    garden = 5,
    numRooms = 6,
    undef = 7,
};

constexpr int kNumDecoRooms = static_cast<int>(DecoRoom::numRooms);

}  // namespace game

template <>
struct engine::EnumNames<game::DecoRoom> {
    static constexpr std::string_view names[] = {"start",      "bath",   "photo",    "disco",
                                                 "trampoline", "garden", "numRooms", "undef"};
};
