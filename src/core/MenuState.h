#pragma once

#include <cstdint>

namespace game {

// States of the dog-selection menu.
enum class MenuState : std::int32_t { DogSelection = 0, None = 2 };

}  // namespace game
