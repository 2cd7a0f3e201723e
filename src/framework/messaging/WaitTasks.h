#pragma once

// Tasks that wait: for a time drawn from a range, or for any input.

#include "framework/messaging/AbstractTask.h"
#include "framework/scenes/ValueTypes.h"

namespace framework {

// Success once the elapsed time (unscaled for m_UpdateMode 2, else scaled) reaches a duration
// drawn from m_Duration when the task is entered.
class WaitForTimeTask : public AbstractTask {
    ENGINE_COMPONENT(WaitForTimeTask)
  public:
    static constexpr int k_UpdateNormal = 0;
    static constexpr int k_UpdatePhysics = 1;
    static constexpr int k_UpdateUnscaled = 2;

    FloatRange m_Duration;
    int m_UpdateMode = k_UpdateNormal;

    template <class V>
    void Fields(V& v) {
        v("m_Duration", m_Duration);
        v("m_UpdateMode", m_UpdateMode);
    }

    float value() const { return m_Value; }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;

  private:
    float m_Value = 0;
};

// Success in a frame in which the gamepad picture reports any input.
class WaitForInputTask : public AbstractTask {
    ENGINE_COMPONENT(WaitForInputTask)
  protected:
    TaskResult OnUpdate() override;
};

}  // namespace framework
