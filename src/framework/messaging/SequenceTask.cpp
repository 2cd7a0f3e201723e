/*
 * Walks the child tasks by index, moving at most one step per update; an index equal to the list
 * size marks the end.
 */
#include "framework/messaging/SequenceTask.h"

namespace framework {

AbstractTask* SequenceTask::Current() const {
    return IndexInRange() ? m_Items[static_cast<std::size_t>(m_Index)].get() : nullptr;
}

void SequenceTask::OnInitialize() {
    GetChildTasks(m_Items);
}

void SequenceTask::OnEnter() {
    m_Index = 0;
    if (AbstractTask* first = Current()) {
        first->EnterState();
    }
}

TaskResult SequenceTask::OnUpdate() {
    if (!IndexInRange()) {
        return TaskResult::Success;
    }
    if (AbstractTask* current = Current()) {
        if (current->UpdateState() != TaskResult::Success) {
            return TaskResult::Running;
        }
        current->LeaveState();
    }
    // With two children, the second one's success moves m_Index to 2 and still returns Running;
    // the next update returns Success. A later OnLeave() then finds no current task, so the last
    // child is not left twice.
    ++m_Index;
    if (AbstractTask* next = Current()) {
        next->EnterState();
    }
    return TaskResult::Running;
}

void SequenceTask::OnLeave() {
    if (AbstractTask* current = Current()) {
        current->LeaveState();
    }
}

}  // namespace framework
