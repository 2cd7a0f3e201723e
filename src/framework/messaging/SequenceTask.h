#pragma once

// Runs the tasks of its child objects one after the other; reports Success one frame after the
// last of them succeeded (at once when it has none).

#include <vector>

#include "framework/messaging/AbstractTask.h"

namespace framework {

class SequenceTask : public AbstractTask {
    ENGINE_COMPONENT(SequenceTask)
  public:
    const TaskList& items() const { return m_Items; }
    int index() const { return m_Index; }

  protected:
    // The children are collected once; later changes to them are not seen.
    void OnInitialize() override;
    void OnEnter() override;
    TaskResult OnUpdate() override;
    void OnLeave() override;

  private:
    AbstractTask* Current() const;
    bool IndexInRange() const { return m_Index >= 0 && m_Index < static_cast<int>(m_Items.size()); }

    TaskList m_Items;
    int m_Index = 0;
};

}  // namespace framework
