/*
 * Drives a task through initialising, entering, updating and leaving, with subclasses filling in
 * the hooks. Both Start and EnterState go through TryInitialize, so whichever comes first
 * initialises the task.
 */
#include "framework/messaging/AbstractTask.h"

#include "framework/EngineAccess.h"
#include "platform/SceneObject.h"

namespace framework {

void AbstractTask::TryInitialize() {
    if (m_Initialized) {
        return;
    }
    // Set before the hook, so a nested call from OnInitialize returns at once.
    m_Initialized = true;
    OnInitialize();
}

void AbstractTask::EnterState() {
    m_IsInState = true;
    TryInitialize();
    m_ElapsedStateTime = 0;
    m_ElapsedStateUnscaledTime = 0;
    const engine::Time* time = CurrentTime();
    m_EnterStateTime = time ? static_cast<float>(time->time()) : 0.0f;
    m_EnterStateUnscaledTime = time ? static_cast<float>(time->unscaledTime()) : 0.0f;
    OnEnter();
}

TaskResult AbstractTask::UpdateState() {
    // Runs before the time is added: with frames of 0.02 s, the third OnUpdate sees 0.04 s
    // elapsed.
    m_LastResult = OnUpdate();
    if (const engine::Time* time = CurrentTime()) {
        m_ElapsedStateTime += time->deltaTime();
        m_ElapsedStateUnscaledTime += time->unscaledDeltaTime();
    }
    return m_LastResult;
}

void AbstractTask::LeaveState() {
    // The flag drops only afterwards, so OnLeave still sees isInState() as true.
    OnLeave();
    m_IsInState = false;
}

void AbstractTask::GetChildTasks(TaskList& list) const {
    for (engine::SceneObject* child : object().children()) {
        if (!child->activeSelf() || child->destroyed()) {
            continue;
        }
        AbstractTask* task = child->GetComponent<AbstractTask>();
        if (task != nullptr && task->enabled()) {
            list.push_back(task->handle<AbstractTask>());
        }
    }
}

}  // namespace framework
