#pragma once

#include "platform/Math.h"

namespace engine {
class Texture;
}

namespace game {

// Where a world point shows on the screen, through the main camera: in real GUI pixels (origin
// top left), in scaled GUI units, and as the top left corner of a picture centred on it.
// (0, 0) without a main camera.
engine::Vec2 WorldToScreenPoint(engine::Vec3 pos);
engine::Vec2 WorldToScaledScreenPoint(engine::Vec3 pos);
engine::Vec2 WorldToScaledScreenPoint(engine::Vec3 pos, const engine::Texture& tex);

}  // namespace game
