/*
 * Casts a ray by testing every collider found in the world whose layer is in the mask, keeping the
 * closest contact so far. A hit only points at its collider and does not own it.
 */
#include "platform/render/Physics.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/render/Collider.h"

namespace engine {

SceneObject& RaycastHit::object() const {
    // Needs a hit filled by Raycast; a default one has a null collider.
    return collider->object();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) const {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : engine_->world().FindObjectsOfType<Collider>()) {
        if (!MaskContains(layerMask, collider->object().layer()))
            continue;
        // Each hit shortens the reach for the colliders after it: a contact at 5 makes the next
        // limit 5.
        const float limit = nearest ? nearest->distance : maxDistance;
        if (auto contact = collider->IntersectRay(ray, limit)) {
            // At equal distances the collider found first stays.
            if (nearest && contact->distance >= nearest->distance)
                continue;
            nearest = RaycastHit{collider, contact->point, contact->normal, contact->distance};
        }
    }
    return nearest;
}

}  // namespace engine
