/*
 * Starts sounds on entry and keeps the handle in the starting task, so that the stop tasks can end
 * a sound by calling Stop() on that task.
 */
#include "framework/messaging/SoundTasks.h"

#include "framework/audio/IBoneProvider.h"
#include "framework/audio/SoundManager.h"
#include "platform/SceneObject.h"

namespace framework {

void PlaySoundTask::OnEnter() {
    m_Handle = SoundManager::Acquire(m_Cue.get(), engine::Vec3(0, 0, 0));
    m_Handle.Play();
}

void PlaySoundTask::Stop() {
    m_Handle.Stop(SoundStopMode::AsAuthored);
}

void PlayActorSoundTask::OnEnter() {
    // The flag records the search itself, so a miss is remembered too and the parents are not
    // searched again on later entries.
    if (!m_BoneProviderLookedUp) {
        m_BoneProviderLookedUp = true;
        if (auto* provider =
                dynamic_cast<engine::Component*>(object().GetComponentInParent<IBoneProvider>())) {
            m_BoneProvider = provider->handle<engine::Component>();
        }
    }
    // The handle holds a plain component, so the interface has to be recovered by a cast on each
    // entry.
    auto* provider = dynamic_cast<IBoneProvider*>(m_BoneProvider.get());
    engine::Transform* bone = provider ? provider->GetBone(m_BoneName) : nullptr;
    m_Handle = SoundManager::Acquire(m_Cue.get(), engine::Vec3(0, 0, 0));
    if (bone != nullptr) {
        m_Handle.SetParent(&bone->object(), false);
    }
    m_Handle.Play();
}

void PlayActorSoundTask::Stop() {
    m_Handle.Stop(SoundStopMode::AsAuthored);
}

void StopSoundTask::OnEnter() {
    if (PlaySoundTask* play = m_PlaySoundTask.get()) {
        play->Stop();
    }
}

void StopActorSound::OnEnter() {
    if (PlayActorSoundTask* play = m_PlaySound.get()) {
        play->Stop();
    }
}

}  // namespace framework
