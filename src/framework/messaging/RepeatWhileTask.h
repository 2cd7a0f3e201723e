#pragma once

// Restarts m_Repeat every frame in which m_While last reported Running; Success otherwise. It
// neither updates nor leaves m_Repeat and never enters m_While: their own parents drive them
// (typically a ParallelTask holding all three).

#include "framework/messaging/AbstractTask.h"

namespace framework {

class RepeatWhileTask : public AbstractTask {
    ENGINE_COMPONENT(RepeatWhileTask)
  public:
    engine::ComponentRef<AbstractTask> m_Repeat;
    engine::ComponentRef<AbstractTask> m_While;

    template <class V>
    void Fields(V& v) {
        v("m_Repeat", m_Repeat);
        v("m_While", m_While);
    }

  protected:
    TaskResult OnUpdate() override;
};

}  // namespace framework
