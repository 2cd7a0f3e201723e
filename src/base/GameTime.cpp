/*
 * Writes a date as text; an empty date gives "0.0.0".
 */
#include "base/GameTime.h"

namespace game {

std::string GameTime::ToString() const {
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

}  // namespace game
