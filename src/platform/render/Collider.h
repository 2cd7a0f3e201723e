#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Ray.h"

namespace engine {

// Where a ray meets a collider, in world space.
struct RayContact {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

// A shape that ray casts can hit, placed in its object's local space (it moves, turns and
// scales with the object). Only enabled colliders on active objects are hit.
class Collider : public Component {
  public:
    // The first contact along the ray within `maxDistance`, or none. A ray that starts inside
    // the shape does not hit it.
    virtual std::optional<RayContact> IntersectRay(const Ray& ray, float maxDistance) const = 0;
};

// A box of `size` around `center`.
class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider)
  public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("size", size);
    }

    std::optional<RayContact> IntersectRay(const Ray& ray, float maxDistance) const override;
};

// A ball of `radius` around `center`; the radius grows with the largest axis of the object's
// scale, so the ball stays round.
class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider)
  public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("radius", radius);
    }

    std::optional<RayContact> IntersectRay(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine
