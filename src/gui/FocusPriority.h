#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Who may take the input; a higher value wins.
enum class FocusPriority : std::int32_t {
    NoObject = -1,
    InteractiveObject = 0,
    Dog = 1,
    specialGift = 2,
    World = 3,
    FlyingItem = 4,
    InventoryButton = 5,
    InventoryItem = 6,
    MinigameUI = 7,
    InventoryUI = 8,
    GameUI = 9,
    NewsUI = 10,
    ParentalUI = 11,
    Back = 13,
    Dance = 14,
    HUD = 15,
    Map = 16,
    Help = 17,
};

std::string_view FocusPriorityName(FocusPriority priority);

}  // namespace game
