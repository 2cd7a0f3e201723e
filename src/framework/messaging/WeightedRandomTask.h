#pragma once

// Runs one of a configured list of tasks, chosen by weight each time it is entered. An entry can
// refuse to be chosen twice in a row and can wait a minimum (game) time before it is chosen
// again. Entry 0 is the fallback: chosen when the draw picks nothing else, even when it cannot
// be selected itself.

#include <string>
#include <vector>

#include "framework/messaging/AbstractTask.h"

namespace framework {

class WeightedRandomTask : public AbstractTask {
    ENGINE_COMPONENT(WeightedRandomTask)
  public:
    struct WeightedTask {
        std::string name;  // a label only
        engine::ComponentRef<AbstractTask> m_Task;
        int m_Weight = 1;
        float m_MinimumDelay = 0;
        bool m_AllowRepeats = false;
        float m_NextPlayableTime = -1;  // game time; not authored

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("m_Task", m_Task);
            v("m_Weight", m_Weight);
            v("m_MinimumDelay", m_MinimumDelay);
            v("m_AllowRepeats", m_AllowRepeats);
        }

        AbstractTask* task() const { return m_Task.get(); }
        // 0 when it was played last and allows no repeat, or waits for its delay; else m_Weight.
        int GetSelectableWeight(bool isRepeat) const;
        bool IsSelectable(bool isRepeat) const { return GetSelectableWeight(isRepeat) > 0; }
        // Starts its delay and enters its task.
        void Enter();
    };

    std::vector<WeightedTask> m_Items;

    template <class V>
    void Fields(V& v) {
        v("m_Items", m_Items);
    }

    int index() const { return m_Index; }
    // The entry the weights choose now (see above); 0 for an empty list.
    int SelectTask() const;

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;
    void OnLeave() override;

  private:
    WeightedTask* Chosen();

    int m_Index = 0;
    int m_LastPlayed = -1;
};

}  // namespace framework
