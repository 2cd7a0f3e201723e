/*
 * Compares the bone's height with the plane in each LateUpdate and plays the cue on the way down,
 * using the position kept from the previous check.
 */
#include "framework/audio/FootstepSound.h"

#include "framework/audio/SoundManager.h"
#include "platform/SceneObject.h"

namespace framework {

void FootstepSound::SetBone(engine::SceneObject* bone) {
    m_Bone.target = bone ? bone->handle() : engine::Handle<engine::SceneObject>{};
}

engine::Transform* FootstepSound::bone() const {
    engine::SceneObject* o = m_Bone.get();
    return o ? &o->transform() : nullptr;
}

void FootstepSound::LateUpdate() {
    engine::Transform* watched = bone();
    if (watched == nullptr)
        return;
    const engine::Vec3 now = watched->position();
    const float plane = transform().position().y + m_TriggerPlane;
    // With the plane at 0.1, going from 0.15 to 0.05 plays the cue; rising back does not.
    if (m_LastPosition.y > plane && now.y < plane)
        SoundManager::PlayOneShot(m_SoundCue.get(), now);
    m_LastPosition = now;
}

}  // namespace framework
