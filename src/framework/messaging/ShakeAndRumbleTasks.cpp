/*
 * Fires a one-shot effect at the object's position on entry and keeps no handle to it, so the
 * tasks finish independently of the effect.
 */
#include "framework/messaging/ShakeAndRumbleTasks.h"

#include "framework/effects/CameraShakeManager.h"
#include "framework/effects/RumbleManager.h"
#include "platform/Transform.h"

namespace framework {

void PlayActorCameraShakeTask::OnEnter() {
    CameraShakeManager::PlayOneShot(m_Shake.get(), transform().position(), 1.0f);
}

void PlayActorRumbleTask::OnEnter() {
    RumbleManager::PlayOneShot(m_Rumble.get(), transform().position());
}

}  // namespace framework
