#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace game {

// The puppy's need categories; also the indices of the need tables.
enum class XPType : std::int32_t { undef = 0, food = 1, fun = 2, clean = 3, love = 4, numXPTypes };

constexpr int kNumXPTypes = static_cast<int>(XPType::numXPTypes);

}  // namespace game

template <>
struct engine::EnumNames<game::XPType> {
    static constexpr std::string_view names[] = {"undef", "food", "fun",
                                                 "clean", "love", "numXPTypes"};
};
