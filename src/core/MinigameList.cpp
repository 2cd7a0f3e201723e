/*
 * Filters the authored minigame rows, keeping their order, so that a lookup by id finds at most
 * one row. Rejected rows turn into error texts and do not stop the rest.
 */
#include "core/MinigameList.h"

#include <algorithm>

namespace game {

bool IsPlayableMinigame(Minigames id) {
    const int value = static_cast<int>(id);
    return value >= 0 && value < kNumMinigames && id != Minigames::MinigameCommingSoon;
}

std::vector<MinigameEntry> CheckMinigameList(std::span<const MinigameEntry> list,
                                             std::vector<std::string>& errors) {
    std::vector<MinigameEntry> kept;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Minigames id = list[i].id;
        const std::string row =
            "minigames[" + std::to_string(i) + "].id: " + std::string(MinigameName(id));
        if (!IsPlayableMinigame(id)) {
            errors.push_back(row + " is not a minigame");
            continue;
        }
        const auto same = [id](const MinigameEntry& e) { return e.id == id; };
        // Only rows already kept are compared, so an unplayable id that appears twice is reported
        // both times as not a minigame.
        if (std::any_of(kept.begin(), kept.end(), same)) {
            errors.push_back(row + " is listed twice; the first row counts");
            continue;
        }
        kept.push_back(list[i]);
    }
    return kept;
}

}  // namespace game
