#pragma once

#include <string>

namespace game {

// The care room's reaction to a swipe or a tap on the dog: the animation set the dog plays and
// the love XP granted when it completes.
struct SwipeAction {
    std::string animName;
    int xpBonus = 0;

    template <class V>
    void Fields(V& v) {
        v("animName", animName);
        v("xpBonus", xpBonus);
    }
};

}  // namespace game
