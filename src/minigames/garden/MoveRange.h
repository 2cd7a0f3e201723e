#pragma once

#include <string>

#include "platform/Reflection.h"

namespace game {

// One speed band of the garden walk: below `range` from the target the puppy runs at `speed`
// with this animation and looping sound.
struct MoveRange {
    float range = 0;
    float speed = 0;  // world units per second
    std::string animation;
    engine::AssetPath sound;

    template <class V>
    void Fields(V& v) {
        v("range", range);
        v("speed", speed);
        v("animation", animation);
        v("sound", sound);
    }
};

}  // namespace game
