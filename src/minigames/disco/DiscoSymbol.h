#pragma once

#include <string>

#include "platform/Reflection.h"

namespace game {

// One kind of dance symbol: its moving picture, the bars' fill and icon while its move builds
// up, and the dog's dance move.
struct DiscoSymbol {
    engine::AssetPath texIcon;
    engine::AssetPath texBar;
    engine::AssetPath texBarIcon;
    std::string animation;

    template <class V>
    void Fields(V& v) {
        v("texIcon", texIcon);
        v("texBar", texBar);
        v("texBarIcon", texBarIcon);
        v("animation", animation);
    }
};

}  // namespace game
