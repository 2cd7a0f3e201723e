#include "items/DropZoneInfo.h"

#include <cmath>
#include <numbers>

#include "platform/Random.h"
#include "platform/Transform.h"

namespace game {

DropZoneInfo DropZoneInfo::FromMarker(const engine::Transform& marker, Minigames room) {
    DropZoneInfo zone;
    zone.position = marker.position();
    zone.size = kMarkerSize * marker.localScale();
    // The turn about the up axis, read from where the marker's forward axis points (the marker
    // is flat, so this is its only turn).
    const engine::Vec3 forward = marker.forward();
    const float yaw = std::atan2(forward.x, forward.z) * 180.0f / std::numbers::pi_v<float>;
    zone.rotation = -yaw;
    zone.room = room;
    zone.weight = zone.size.x * zone.size.z;
    return zone;
}

engine::Vec3 DropZoneInfo::RandomPoint(engine::Random& random) const {
    const float sx = random.Range(-size.x, size.x) * 0.5f;
    const float sz = random.Range(-size.z, size.z) * 0.5f;
    const float theta = rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    return {position.x + sx * c - sz * s, position.y, position.z + sx * s + sz * c};
}

}  // namespace game
