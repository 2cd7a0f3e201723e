/*
 * Drives the inherited task from the component callbacks, with m_IsPlaying gating the automatic
 * update and stop.
 */
#include "framework/messaging/Sequencer.h"

namespace framework {

void Sequencer::Play() {
    EnterState();
    m_IsPlaying = true;
}

void Sequencer::Stop() {
    LeaveState();
    m_IsPlaying = false;
}

void Sequencer::Start() {
    SequenceTask::Start();
    // A sequence already started through Play() is not restarted here.
    if (m_PlayOnStart && !m_IsPlaying) {
        Play();
    }
}

void Sequencer::Update() {
    if (m_IsPlaying && m_AutoUpdate) {
        UpdateState();
    }
}

void Sequencer::OnDisable() {
    if (m_AutoUpdate && m_IsPlaying) {
        Stop();
    }
}

}  // namespace framework
