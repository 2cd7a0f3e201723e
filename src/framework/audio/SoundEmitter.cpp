/*
 * Starts and stops one cue at a time through the handle of its latest sound.
 */
#include "framework/audio/SoundEmitter.h"

#include "framework/audio/SoundManager.h"
#include "platform/SceneObject.h"

namespace framework {

void SoundEmitter::OnEnable() {
    if (m_PlayOnCreate)
        Play();
}

void SoundEmitter::OnDisable() {
    Stop();
}

void SoundEmitter::Play() {
    // Still true while a stopped sound fades out.
    if (m_Handle.isPlaying())
        return;
    m_Handle = SoundManager::Acquire(m_Cue.get(), transform().position());
    m_Handle.Play();
}

void SoundEmitter::Stop() {
    m_Handle.Stop(SoundStopMode::AsAuthored);
}

}  // namespace framework
