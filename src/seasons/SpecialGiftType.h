#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace game {

enum class SpecialGiftType : std::int32_t {
    undef = 0,
    christmas_sock = 1,
    christmas_gift = 2,
    easter_gift = 3,
};

// What a gift object shows.
enum class SpecialGiftState : std::int32_t {
    undef = 0,      // not evaluated yet; hidden
    full = 1,       // can be opened
    empty = 2,      // opened
    closed = 3,     // locked until its day
    invisible = 4,  // not part of the running season; hidden
};

}  // namespace game

template <>
struct engine::EnumNames<game::SpecialGiftType> {
    static constexpr std::string_view names[] = {"undef", "christmas_sock", "christmas_gift",
                                                 "easter_gift"};
};

template <>
struct engine::EnumNames<game::SpecialGiftState> {
    static constexpr std::string_view names[] = {"undef", "full", "empty", "closed", "invisible"};
};
