/*
 * Finds where a ray first enters a box or a ball and reports the contact in world space. Both
 * shapes refuse unusable rays first, treat a ray starting inside as a miss, and compare a world
 * distance with the limit. The box is tested in its object's local space, the ball directly in
 * world space.
 */
#include "platform/render/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Transform.h"

namespace engine {

namespace {

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A direction of zero length cannot be normalized, and a NaN limit fails the comparison. An
// infinite limit is allowed.
bool Usable(const Ray& ray, float maxDistance) {
    return Finite(ray.origin) && Finite(ray.direction) && glm::length(ray.direction) > 0 &&
           maxDistance >= 0;
}

}  // namespace

std::optional<RayContact> BoxCollider::IntersectRay(const Ray& ray, float maxDistance) const {
    if (!Usable(ray, maxDistance))
        return std::nullopt;
    // Test in the box's own space, where it is axis aligned; the placement may scale it
    // unevenly, so distances are measured again in world space afterwards.
    const Mat4& toWorld = transform().localToWorld();
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // With w = 0 the direction ignores translation. It is not normalized, so a ray parameter means
    // the same point in local and world space.
    const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0));
    const Vec3 half = glm::abs(size) * 0.5f;

    // Each axis narrows the stretch of the ray between its two faces. For a unit box at the origin
    // and a ray from (0, 0, -3) along +Z, the z faces give 2.5 and 3.5, so the ray enters at 2.5.
    // As `enter` starts at 0, a box behind the origin ends with `leave` below it and is missed.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them: it misses when outside them, and
        // otherwise this axis sets no limit.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis])
                return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / direction[axis];
        float t1 = (half[axis] - origin[axis]) / direction[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        leave = std::min(leave, t1);
        if (enter > leave)
            return std::nullopt;
    }
    if (enterAxis < 0)  // the ray starts inside
        return std::nullopt;

    Vec3 localNormal(0, 0, 0);
    localNormal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    const Vec3 localPoint = origin + direction * enter + center;
    RayContact contact;
    contact.point = Vec3(toWorld * Vec4(localPoint, 1));
    contact.distance = glm::length(contact.point - ray.origin);
    // The inverse transpose keeps the normal perpendicular to the face under uneven scale, where
    // the plain matrix would tilt it.
    const Vec3 worldNormal = Vec3(glm::transpose(toLocal) * Vec4(localNormal, 0));
    contact.normal = glm::length(worldNormal) > 0 ? glm::normalize(worldNormal) : localNormal;
    if (contact.distance > maxDistance)
        return std::nullopt;
    return contact;
}

std::optional<RayContact> SphereCollider::IntersectRay(const Ray& ray, float maxDistance) const {
    if (!Usable(ray, maxDistance))
        return std::nullopt;
    const Vec3 scale = glm::abs(transform().lossyScale());
    const float r = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    const Vec3 c = transform().TransformPoint(center);
    const Vec3 d = glm::normalize(ray.direction);
    const Vec3 toOrigin = ray.origin - c;
    const float b = glm::dot(toOrigin, d);
    const float q = glm::dot(toOrigin, toOrigin) - r * r;
    if (q <= 0)  // starts inside (or on) the ball
        return std::nullopt;
    // Solves t * t + 2 * b * t + q = 0 for the nearer root. From 5 away, heading straight at a
    // ball of radius 1, b = -5 and q = 24, so disc = 1 and t = 4. A positive b means the ray heads
    // away.
    const float disc = b * b - q;
    if (disc < 0 || b > 0)
        return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance)
        return std::nullopt;
    RayContact contact;
    contact.distance = t;
    contact.point = ray.origin + d * t;
    const Vec3 n = contact.point - c;
    contact.normal = glm::length(n) > 0 ? glm::normalize(n) : -d;
    return contact;
}

}  // namespace engine
