#include "framework/messaging/ParallelTask.h"

namespace framework {

void ParallelTask::OnInitialize() {
    GetChildTasks(m_Items);
}

void ParallelTask::OnEnter() {
    for (AbstractTask* item : m_Items) {
        item->EnterState();
    }
}

TaskResult ParallelTask::OnUpdate() {
    bool running = false;
    for (AbstractTask* item : m_Items) {
        running = item->UpdateState() == TaskResult::Running || running;
    }
    return running ? TaskResult::Running : TaskResult::Success;
}

void ParallelTask::OnLeave() {
    for (AbstractTask* item : m_Items) {
        item->LeaveState();
    }
}

}  // namespace framework
