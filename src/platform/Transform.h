/*
 * Holds an object's local position, rotation and scale and answers questions about its world
 * placement. Reads such as position() go through a cached matrix, while rotation() and
 * lossyScale() walk up the parents on each call. Every change has to end in Invalidate, or this
 * transform and its descendants keep serving stale matrices.
 */
#pragma once

#include "platform/Math.h"

namespace engine {

class SceneObject;

// Placement of a scene object: local position, rotation and scale relative to its parent; the
// world placement is derived and cached.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    // Not copyable, since a copy would point at the same owner without being that object's
    // transform.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Applies rotation only, so neither scale nor position affects the result and the length is
    // kept.
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    // Multiplying on the right turns about the transform's own axes, not those of the parent.
    void Rotate(Vec3 localEulerDegrees) {
        SetLocalRotation(localRotation_ * QuatFromEuler(localEulerDegrees));
    }
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));

    SceneObject& object() const { return *owner_; }
    Transform* parent() const;

    // Marks this transform and everything below it as moved.
    void Invalidate();

  private:
    SceneObject* owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    // Mutable so that const readers can refresh the cache; the contents count only while
    // worldDirty_ is false.
    mutable Mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
};

}  // namespace engine
