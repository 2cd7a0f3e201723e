/*
 * Picks one entry by weighted draw on entry and forwards the task's enter, update and leave calls
 * to it. The chosen index stays fixed until the next entry, so all three calls reach the same
 * task. The last played index and each entry's next playable time carry over between runs and
 * shape the next draw.
 */
#include "framework/messaging/WeightedRandomTask.h"

#include "platform/SceneObject.h"

#include "framework/EngineAccess.h"

namespace framework {

namespace {

float GameTime() {
    const engine::Time* time = CurrentTime();
    return time ? static_cast<float>(time->time()) : 0.0f;
}

}  // namespace

int WeightedRandomTask::WeightedTask::GetSelectableWeight(bool isRepeat) const {
    if (isRepeat && !m_AllowRepeats) {
        return 0;
    }
    if (m_NextPlayableTime > GameTime()) {
        return 0;
    }
    return m_Weight;
}

void WeightedRandomTask::WeightedTask::Enter() {
    // The delay counts from entering, not from leaving, so a long-running task uses it up while it
    // plays.
    m_NextPlayableTime = GameTime() + m_MinimumDelay;
    if (AbstractTask* t = task()) {
        t->EnterState();
    }
}

int WeightedRandomTask::SelectTask() const {
    const int count = static_cast<int>(m_Items.size());
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += static_cast<float>(
            m_Items[static_cast<std::size_t>(i)].GetSelectableWeight(i == m_LastPlayed));
    }
    float r = CurrentRandom().Range(0.0f, sum);
    // Walks from the last entry down, taking off each weight that r passes; entry 0 gets the
    // remainder. With weights 1, 2, 3 and r = 4, entry 2 fails (4 >= 3), r becomes 1, and entry 1
    // is chosen (1 < 2). An r of 5.5 falls through to 0.
    for (int i = count - 1; i >= 1; --i) {
        const int weight =
            m_Items[static_cast<std::size_t>(i)].GetSelectableWeight(i == m_LastPlayed);
        if (weight == 0) {
            continue;
        }
        if (r < static_cast<float>(weight)) {
            return i;
        }
        r -= static_cast<float>(weight);
    }
    return 0;
}

WeightedRandomTask::WeightedTask* WeightedRandomTask::Chosen() {
    if (m_Index < 0 || m_Index >= static_cast<int>(m_Items.size())) {
        return nullptr;
    }
    return &m_Items[static_cast<std::size_t>(m_Index)];
}

void WeightedRandomTask::OnEnter() {
    m_Index = SelectTask();
    // An empty list also selects index 0; Chosen() turns that into null, and OnUpdate then
    // succeeds at once.
    if (WeightedTask* entry = Chosen()) {
        entry->Enter();
        m_LastPlayed = m_Index;
    }
}

TaskResult WeightedRandomTask::OnUpdate() {
    WeightedTask* entry = Chosen();
    AbstractTask* t = entry ? entry->task() : nullptr;
    return t ? t->UpdateState() : TaskResult::Success;
}

void WeightedRandomTask::OnLeave() {
    WeightedTask* entry = Chosen();
    if (AbstractTask* t = entry ? entry->task() : nullptr) {
        t->LeaveState();
    }
}

}  // namespace framework
