#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Reflection.h"

namespace game {

// The tabs of the inventory panel; a minigame names the tab it starts on.
enum class ItemTab : std::int32_t {
    main = 0,
    wash = 1,
    photo = 2,
    disco = 3,
    garden = 4,
    numtabs = 5,
    trampoline = 6,
};

}  // namespace game

template <>
struct engine::EnumNames<game::ItemTab> {
    static constexpr std::string_view names[] = {"main",   "wash",    "photo",     "disco",
                                                 "garden", "numtabs", "trampoline"};
};
