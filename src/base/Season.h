#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace game {

// The calendar season an installation runs (one at a time); items and decorations belong to one.
enum class Season : std::int32_t {
    undef = 0,
    easter = 1,
    halloween = 2,
    christmas = 3,
    valentine = 4,
    carnival = 5,
};

}  // namespace game

template <>
struct engine::EnumNames<game::Season> {
    static constexpr std::string_view names[] = {"undef",     "easter",    "halloween",
                                                 "christmas", "valentine", "carnival"};
};
