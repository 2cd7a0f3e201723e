#pragma once

#include "base/Minigames.h"
#include "platform/Math.h"

namespace engine {
class Random;
class Transform;
}  // namespace engine

namespace game {

// One registered drop zone: a patch of floor, taken from a flat marker (a 10 x 10 unit plane).
struct DropZoneInfo {
    static constexpr float kMarkerSize = 10;

    engine::Vec3 position{0, 0, 0};  // the marker's world position
    engine::Vec3 size{0, 0, 0};      // kMarkerSize x the marker's local scale
    float rotation = 0;              // degrees: the negated turn of the marker about the up axis
    Minigames room = Minigames::MinigameUndef;
    float weight = 0;  // size.x x size.z, the floor area

    static DropZoneInfo FromMarker(const engine::Transform& marker, Minigames room);
    // A uniformly random point of the zone's floor.
    engine::Vec3 RandomPoint(engine::Random& random) const;
};

}  // namespace game
