#pragma once

#include "minigames/stroke/StrokeMode.h"
#include "platform/Reflection.h"

namespace game {

// The stroke bar's icon for one mode.
struct StrokeBarIconset {
    StrokeMode id = StrokeMode::none;
    engine::AssetPath texture;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("texture", texture);
    }
};

}  // namespace game
