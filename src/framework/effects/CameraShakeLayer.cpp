/*
 * Accumulates shake offsets between writes to the local transform. The first Shake after an
 * ApplyShakes restarts the sums, and m_Begin marks that a sum is waiting.
 */
#include "framework/effects/CameraShakeLayer.h"

#include "framework/effects/CameraShakeManager.h"
#include "platform/SceneObject.h"

namespace framework {

void CameraShakeLayer::OnEnable() {
    CameraShakeManager::AddLayer(this);
}

void CameraShakeLayer::OnDisable() {
    CameraShakeManager::RemoveLayer(this);
}

void CameraShakeLayer::Shake(engine::Vec3 position, engine::Quat rotation) {
    if (!m_Begin) {
        m_Begin = true;
        m_Position = {0, 0, 0};
        m_Rotation = {1, 0, 0, 0};
    }
    m_Position += position;
    m_Rotation = m_Rotation * rotation;
}

void CameraShakeLayer::ApplyShakes() {
    if (!m_Begin)
        return;
    // With two shakes on this layer the manager calls here twice; the cleared flag makes the
    // second call do nothing.
    m_Begin = false;
    transform().SetLocalPosition(m_Position);
    transform().SetLocalRotation(m_Rotation);
}

}  // namespace framework
