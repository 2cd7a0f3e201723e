#pragma once

#include "platform/Math.h"
#include "platform/image/Texture.h"

namespace game {

// A hit symbol growing and fading where it was hit.
struct BurstingDanceSymbol {
    enum class Grade { normal = 1, good = 2, perfect = 3 };

    engine::TexturePtr texture;
    engine::Vec2 position{0, 0};  // centre
    float counter = 0;            // seconds since the hit
    engine::Rect rect;
    engine::Color color = engine::Color::White();
    Grade type = Grade::normal;
};

}  // namespace game
