#pragma once

// Tasks that hold and release a free-look camera's input (the camera rig's component, reached
// through IFreeLookInput). Both succeed in their first update.

#include "framework/messaging/AbstractTask.h"

namespace framework {

// A camera input component whose pointer or stick control can be paused.
class IFreeLookInput {
  public:
    virtual ~IFreeLookInput() = default;
    virtual bool pause() const = 0;
    virtual void SetPause(bool value) = 0;
};

class PauseFreeLookTask : public AbstractTask {
    ENGINE_COMPONENT(PauseFreeLookTask)
  public:
    engine::ComponentRef<IFreeLookInput> m_FreeLook;

    template <class V>
    void Fields(V& v) {
        v("m_FreeLook", m_FreeLook);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

class UnpauseFreeLookTask : public AbstractTask {
    ENGINE_COMPONENT(UnpauseFreeLookTask)
  public:
    engine::ComponentRef<IFreeLookInput> m_FreeLook;

    template <class V>
    void Fields(V& v) {
        v("m_FreeLook", m_FreeLook);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

}  // namespace framework
