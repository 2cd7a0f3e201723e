/*
 * Ends a task once enough time has passed or the gamepad reports input; the duration is drawn once
 * on entry, so updates compare against a fixed value.
 */
#include "framework/messaging/WaitTasks.h"

#include "framework/input/GamePad.h"

namespace framework {

void WaitForTimeTask::OnEnter() {
    m_Value = m_Duration.Random();
}

TaskResult WaitForTimeTask::OnUpdate() {
    const float elapsed =
        m_UpdateMode == k_UpdateUnscaled ? elapsedStateUnscaledTime() : elapsedStateTime();
    return elapsed >= m_Value ? TaskResult::Success : TaskResult::Running;
}

TaskResult WaitForInputTask::OnUpdate() {
    return GamePad::anyInput() ? TaskResult::Success : TaskResult::Running;
}

}  // namespace framework
