#pragma once

#include "platform/Math.h"

namespace engine {
class Transform;
}

namespace game {

// A horizontal circle of a garden area: diameter = the placement's x scale. Height is ignored.
struct ColCircle {
    engine::Vec3 pos{0, 0, 0};
    float powRadius = 0;

    ColCircle() = default;
    explicit ColCircle(const engine::Transform& placement);
    ColCircle(engine::Vec3 position, engine::Vec3 scale);
    bool IsIn(engine::Vec3 p) const;
};

// A horizontal rectangle of a garden area in the x-z plane, centred on the placement, as wide
// as its x scale and as deep as its z scale. Bounds count as inside.
struct ColRect {
    engine::Vec3 pos{0, 0, 0};
    engine::Rect rect;  // x, z of the corner; width along x, height = depth along z

    ColRect() = default;
    explicit ColRect(const engine::Transform& placement);
    ColRect(engine::Vec3 position, engine::Vec3 scale);
    bool IsIn(engine::Vec3 p) const;
};

}  // namespace game
