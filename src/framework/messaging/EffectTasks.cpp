/*
 * Acquires a pooled effect on entering, places it and plays it; the stop task reaches that same
 * handle through the play task.
 */
#include "framework/messaging/EffectTasks.h"

#include "framework/effects/EffectManager.h"
#include "platform/SceneObject.h"

namespace framework {

void PlayActorEffectTask::OnEnter() {
    engine::SceneObject* bone = m_Bone.get();
    const engine::Transform& placement = bone ? bone->transform() : transform();
    m_Handle = EffectManager::Acquire(m_Effect.path, placement.position(), placement.rotation());
    // Without a bone the effect stays unparented at this object's placement.
    if (bone != nullptr) {
        m_Handle.SetParent(bone, true);
    }
    m_Handle.Play();
}

void StopEffectTask::OnEnter() {
    if (PlayActorEffectTask* play = m_PlayEffectTask.get()) {
        play->Stop();
    }
}

}  // namespace framework
