#pragma once

#include <string>

namespace game {

// One stage of stroking: how long it lasts, the dog's looped reaction and its love XP.
struct StrokeStage {
    float duration = 1;  // seconds of stroking
    std::string animationLoop;
    int xpBonus = 0;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("animationLoop", animationLoop);
        v("xpBonus", xpBonus);
    }
};

}  // namespace game
