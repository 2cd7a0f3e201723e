#pragma once

#include "platform/Math.h"
#include "platform/image/Texture.h"

namespace game {

// A symbol of a wave on its way down its lane.
struct MovingDanceSymbol {
    engine::TexturePtr texture;
    int wave = 0;
    int type = 0;
    float counter = 0;  // seconds since it was spawned
    int lane = 0;
    engine::Rect rect;
};

}  // namespace game
