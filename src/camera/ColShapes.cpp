/*
 * Tests whether a point lies in a horizontal circle or rectangle. The constructors work out the
 * squared radius or the corner once, so ColCircle::IsIn compares squares and needs no square root.
 */
#include "camera/ColShapes.h"

#include "platform/Transform.h"

namespace game {

ColCircle::ColCircle(const engine::Transform& placement)
    : ColCircle(placement.position(), placement.localScale()) {}

ColCircle::ColCircle(engine::Vec3 position, engine::Vec3 scale)
    : pos(position), powRadius((scale.x * 0.5f) * (scale.x * 0.5f)) {}

bool ColCircle::IsIn(engine::Vec3 p) const {
    const float dx = pos.x - p.x;
    const float dz = pos.z - p.z;
    return dx * dx + dz * dz <= powRadius;
}

ColRect::ColRect(const engine::Transform& placement)
    : ColRect(placement.position(), placement.localScale()) {}

// Position (10, 0, 5) with scale (4, 1, 2) gives the corner (8, 4): x 8 to 12 and z 4 to 6.
ColRect::ColRect(engine::Vec3 position, engine::Vec3 scale)
    : pos(position),
      rect{position.x - scale.x * 0.5f, position.z - scale.z * 0.5f, scale.x, scale.z} {}

bool ColRect::IsIn(engine::Vec3 p) const {
    return p.x >= rect.x && p.x <= rect.x + rect.width && p.z >= rect.y &&
           p.z <= rect.y + rect.height;
}

}  // namespace game
