#pragma once

// Runs the tasks of its child objects side by side, every one of them every frame (also those
// that have already succeeded); Success once none of them reports Running.

#include <vector>

#include "framework/messaging/AbstractTask.h"

namespace framework {

class ParallelTask : public AbstractTask {
    ENGINE_COMPONENT(ParallelTask)
  public:
    const TaskList& items() const { return m_Items; }

  protected:
    void OnInitialize() override;
    void OnEnter() override;
    TaskResult OnUpdate() override;
    void OnLeave() override;

  private:
    TaskList m_Items;
};

}  // namespace framework
