/*
 * Finds a minigame's id by comparing its reported type name with a fixed table.
 */
#include "core/Converter.h"

#include <string_view>

#include "minigames/IMinigame.h"
#include "platform/Log.h"

namespace game {

Minigames Converter::ConvertIMinigame(const IMinigame* minigameInterface) {
    // A null interface gives MinigameUndef quietly; an unknown class gives the same id but logs an
    // error.
    if (!minigameInterface)
        return Minigames::MinigameUndef;
    struct ClassId {
        std::string_view typeName;
        Minigames id;
    };
    // The names must equal what TypeName() returns, letter case included. A new minigame class
    // needs a row here, or it converts to MinigameUndef.
    static constexpr ClassId kClasses[] = {
        {"MinigameDisco", Minigames::MinigameDisco},
        {"MinigameDogSelection", Minigames::MinigameDogSelection},
        {"MinigameDress", Minigames::MinigameDress},
        {"MinigameGarden", Minigames::MinigameGarden},
        {"MinigameSleep", Minigames::MinigameSleep},
        {"MinigameStd", Minigames::MinigameStd},
        {"MinigameStroke", Minigames::MinigameStroke},
        {"MinigameTrampolin", Minigames::MinigameTrampolin},
        {"MinigameWash", Minigames::MinigameWash},
    };
    const std::string_view name = minigameInterface->TypeName();
    for (const ClassId& c : kClasses)
        if (c.typeName == name)
            return c.id;
    engine::Log::Error("The interface you want to convert is not defined!");
    return Minigames::MinigameUndef;
}

}  // namespace game
