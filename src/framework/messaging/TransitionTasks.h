#pragma once

// Tasks that cover the screen with a transition overlay and uncover it again:
//
//   {"type": "PlayTransitionTask"}                                  // fades in, then Success
//   {"type": "StopTransitionTask", "m_PlayTransition": "flow/cover"}  // fades out, removes it

#include "framework/messaging/AbstractTask.h"
#include "framework/ui/TransitionEffect.h"
#include "platform/Handle.h"

namespace framework {

class PlayTransitionTask : public AbstractTask {
    ENGINE_COMPONENT(PlayTransitionTask)
  public:
    TransitionEffect* transition() const { return m_Transition.get(); }
    // Removes the overlay.
    void Stop();

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;

  private:
    engine::Handle<TransitionEffect> m_Transition;
};

class StopTransitionTask : public AbstractTask {
    ENGINE_COMPONENT(StopTransitionTask)
  public:
    engine::ComponentRef<PlayTransitionTask> m_PlayTransition;

    template <class V>
    void Fields(V& v) {
        v("m_PlayTransition", m_PlayTransition);
    }

  protected:
    TaskResult OnUpdate() override;
};

}  // namespace framework
