#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Minigames.h"
#include "platform/Reflection.h"

namespace game {

// One row of the controller's authored minigame list: the id and the template its object is
// made from. A new minigame is its own files, its registration and one such row.
struct MinigameEntry {
    Minigames id = Minigames::MinigameUndef;
    engine::TemplateRef minigameTemplate;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("template", minigameTemplate);
    }
};

// An id a minigame can have: below numMinigames and not MinigameCommingSoon.
bool IsPlayableMinigame(Minigames id);

// The rows that count: each names a playable id (below numMinigames, not MinigameCommingSoon)
// that no earlier row names. Every other row is left out with a line in `errors` naming it
// ("minigames[2].id: MinigameUndef is not a minigame").
std::vector<MinigameEntry> CheckMinigameList(std::span<const MinigameEntry> list,
                                             std::vector<std::string>& errors);

}  // namespace game
