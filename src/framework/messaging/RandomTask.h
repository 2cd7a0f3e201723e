#pragma once

// Runs one task of its child objects, chosen uniformly each time it is entered.

#include <vector>

#include "framework/messaging/AbstractTask.h"

namespace framework {

class RandomTask : public AbstractTask {
    ENGINE_COMPONENT(RandomTask)
  public:
    const TaskList& items() const { return m_Items; }
    int index() const { return m_Index; }

  protected:
    void OnInitialize() override;
    void OnEnter() override;
    TaskResult OnUpdate() override;
    void OnLeave() override;

  private:
    AbstractTask* Chosen() const;

    TaskList m_Items;
    int m_Index = 0;
};

}  // namespace framework
