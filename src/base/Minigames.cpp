/*
 * Looks up a minigame id in its table of names.
 */
#include "base/Minigames.h"

#include <iterator>

namespace game {

std::string_view MinigameName(Minigames id) {
    // A negative id wraps to a huge index, so the single upper bound check rejects it too.
    const auto index = static_cast<std::size_t>(id);
    const auto& names = engine::EnumNames<Minigames>::names;
    return index < std::size(names) ? names[index] : std::string_view("?");
}

}  // namespace game
