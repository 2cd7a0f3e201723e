#pragma once

#include "seasons/SpecialGiftInfo.h"

namespace game {

// A gift of the Advent calendar: it opens from its day of December on.
struct ChristmasGifts : SpecialGiftInfo {
    int day = 1;

    template <class V>
    void Fields(V& v) {
        SpecialGiftInfo::Fields(v);
        v("day", day);
    }
};

}  // namespace game
