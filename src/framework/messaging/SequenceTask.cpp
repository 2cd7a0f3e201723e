#include "framework/messaging/SequenceTask.h"

namespace framework {

void SequenceTask::OnInitialize() {
    GetChildTasks(m_Items);
}

void SequenceTask::OnEnter() {
    m_Index = 0;
    if (!m_Items.empty()) {
        m_Items.front()->EnterState();
    }
}

TaskResult SequenceTask::OnUpdate() {
    if (!IndexInRange()) {
        return TaskResult::Success;
    }
    AbstractTask* current = m_Items[static_cast<std::size_t>(m_Index)];
    if (current->UpdateState() != TaskResult::Success) {
        return TaskResult::Running;
    }
    current->LeaveState();
    ++m_Index;
    if (IndexInRange()) {
        m_Items[static_cast<std::size_t>(m_Index)]->EnterState();
    }
    return TaskResult::Running;
}

void SequenceTask::OnLeave() {
    if (IndexInRange()) {
        m_Items[static_cast<std::size_t>(m_Index)]->LeaveState();
    }
}

}  // namespace framework
