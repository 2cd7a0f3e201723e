/*
 * Draws one child index on entry and routes update and leave to that same child through Chosen(),
 * so a draw holds until the next entry.
 */
#include "framework/messaging/RandomTask.h"

#include "framework/EngineAccess.h"

namespace framework {

void RandomTask::OnInitialize() {
    GetChildTasks(m_Items);
}

AbstractTask* RandomTask::Chosen() const {
    if (m_Index < 0 || m_Index >= static_cast<int>(m_Items.size())) {
        return nullptr;
    }
    return m_Items[static_cast<std::size_t>(m_Index)].get();
}

void RandomTask::OnEnter() {
    // An empty list skips the draw; index 0 then fails the range check in Chosen(), and the task
    // succeeds on update.
    m_Index = m_Items.empty() ? 0 : CurrentRandom().Range(0, static_cast<int>(m_Items.size()));
    if (AbstractTask* item = Chosen()) {
        item->EnterState();
    }
}

TaskResult RandomTask::OnUpdate() {
    AbstractTask* item = Chosen();
    return item ? item->UpdateState() : TaskResult::Success;
}

void RandomTask::OnLeave() {
    if (AbstractTask* item = Chosen()) {
        item->LeaveState();
    }
}

}  // namespace framework
