/*
 * Fans each state call out to the child tasks gathered at initialisation, skipping empty handles,
 * and folds their results into one.
 */
#include "framework/messaging/ParallelTask.h"

namespace framework {

void ParallelTask::OnInitialize() {
    GetChildTasks(m_Items);
}

void ParallelTask::OnEnter() {
    for (const engine::Handle<AbstractTask>& item : m_Items) {
        if (item) {
            item->EnterState();
        }
    }
}

TaskResult ParallelTask::OnUpdate() {
    bool running = false;
    for (const engine::Handle<AbstractTask>& item : m_Items) {
        if (item) {
            // UpdateState() stands left of the || so that short-circuiting cannot skip a child
            // once an earlier one has reported Running.
            running = item->UpdateState() == TaskResult::Running || running;
        }
    }
    return running ? TaskResult::Running : TaskResult::Success;
}

void ParallelTask::OnLeave() {
    for (const engine::Handle<AbstractTask>& item : m_Items) {
        if (item) {
            item->LeaveState();
        }
    }
}

}  // namespace framework
