#pragma once

#include "minigames/Minigames.h"

namespace game {

class IMinigame;

// Maps a minigame component to its id by its class.
struct Converter {
    static Minigames ConvertIMinigame(const IMinigame* minigameInterface);
};

}  // namespace game
