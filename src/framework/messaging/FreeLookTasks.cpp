/*
 * Sets or clears the pause on the referenced free-look input upon entering; an unresolved
 * reference does nothing.
 */
#include "framework/messaging/FreeLookTasks.h"

#include "platform/SceneObject.h"

namespace framework {

void PauseFreeLookTask::OnEnter() {
    if (IFreeLookInput* freeLook = m_FreeLook.get()) {
        freeLook->SetPause(true);
    }
}

void UnpauseFreeLookTask::OnEnter() {
    if (IFreeLookInput* freeLook = m_FreeLook.get()) {
        freeLook->SetPause(false);
    }
}

}  // namespace framework
