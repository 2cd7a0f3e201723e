/*
 * Derives world placement from local values and the parent chain. Setters store local values and
 * call Invalidate; localToWorld rebuilds the cached matrix when it is next asked for. World
 * setters convert into the parent's space and go through the local setters, so they invalidate
 * too.
 */
#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Invalidate() {
    // A clean transform has clean ancestors, so below a dirty one everything is dirty already.
    if (worldDirty_)
        return;
    worldDirty_ = true;
    for (SceneObject* child : owner_->children())
        child->transform().Invalidate();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Invalidate();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Invalidate();
}

const Mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        // Read right to left: scale first, then rotate, then move.
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        const Transform* p = parent();
        // The recursion cleans the ancestors before this transform, which keeps the rule that
        // Invalidate relies on.
        world_ = p ? p->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    return Vec3(localToWorld()[3]);
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    // Composed from quaternions rather than taken from the matrix, so scale does not distort it.
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(localToWorld() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocal() * Vec4(world, 1));
}

// Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2.
void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f)
        return;
    // Forward is +Z: build the rotation whose +Z axis points at the target.
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(worldUp, f);
    // Looking along worldUp makes the cross product vanish, so the X axis stands in for it.
    if (glm::length(r) < 1e-6f)
        r = glm::cross(Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    SetRotation(glm::quat_cast(m));
}

}  // namespace engine
