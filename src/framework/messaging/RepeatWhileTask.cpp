/*
 * Polls the stored result of one task to decide whether to enter another again.
 */
#include "framework/messaging/RepeatWhileTask.h"

#include "platform/SceneObject.h"

namespace framework {

TaskResult RepeatWhileTask::OnUpdate() {
    AbstractTask* condition = m_While.get();
    // lastResult() is only read here, so the answer depends on whether m_While was updated earlier
    // in the frame.
    if (condition == nullptr || condition->lastResult() != TaskResult::Running) {
        return TaskResult::Success;
    }
    if (AbstractTask* repeat = m_Repeat.get()) {
        repeat->EnterState();
    }
    return TaskResult::Running;
}

}  // namespace framework
