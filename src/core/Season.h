#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace game {

// The calendar season an installation runs (one at a time).
enum class Season : std::int32_t { undef = 0, easter, halloween, christmas, valentine, carnival };

}  // namespace game

template <>
struct engine::EnumNames<game::Season> {
    static constexpr std::string_view names[] = {"undef",     "easter",    "halloween",
                                                 "christmas", "valentine", "carnival"};
};
