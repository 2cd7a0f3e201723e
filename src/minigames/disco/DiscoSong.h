#pragma once

#include <string>
#include <vector>

#include "platform/Reflection.h"

namespace game {

// One song of the disco: its timing and the symbols its waves carry. A song whose waves could
// never be timed (no positive beat or move time, a fade-in window that is not positive) is
// refused when the minigame is read, naming the song.
struct DiscoSong {
    static constexpr int kLanes = 4;

    std::string id;  // matched exactly against the disco item's song name
    float beatTime = 0;
    float beatOffset = 0;
    float symbolMoveTime = 0;
    float lastSymbol = 0;
    std::vector<int> symbols = std::vector<int>(kLanes, 0);
    engine::AssetPath music;
    float progressLossPerSecond = 0;
    float progressPerHit = 0;
    float progressPerGoodHit = 0;
    float progressPerPerfectHit = 0;
    float precessionNormal = 0;
    float precessionGood = 0;
    float precessionPerfect = 0;

    // Waves can be timed: a positive beat, a move time longer than the hit window, a type per
    // lane.
    bool IsTimed() const {
        return beatTime > 0 && symbolMoveTime > 0 && symbolMoveTime > precessionNormal &&
               symbols.size() == kLanes;
    }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("beatTime", beatTime);
        v("beatOffset", beatOffset);
        v("symbolMoveTime", symbolMoveTime);
        v("lastSymbol", lastSymbol);
        v("symbols", symbols);
        v("music", music);
        v("progressLossPerSecond", progressLossPerSecond);
        v("progressPerHit", progressPerHit);
        v("progressPerGoodHit", progressPerGoodHit);
        v("progressPerPerfectHit", progressPerPerfectHit);
        v("precessionNormal", precessionNormal);
        v("precessionGood", precessionGood);
        v("precessionPerfect", precessionPerfect);
        const std::string song = "song '" + id + "': ";
        if (!(beatTime > 0))
            v.Fail("beatTime", song + "must be positive (the time between waves)");
        if (!(symbolMoveTime > 0))
            v.Fail("symbolMoveTime", song + "must be positive (the symbols' travel time)");
        else if (!(symbolMoveTime > precessionNormal))
            v.Fail("symbolMoveTime", song + "must be longer than precessionNormal");
        if (symbols.size() != kLanes)
            v.Fail("symbols", song + "needs one symbol type per lane (4)");
        for (int type : symbols)
            if (type < 0) {
                v.Fail("symbols", song + "symbol types cannot be negative");
                break;
            }
    }
};

}  // namespace game
