#pragma once

// Tasks that play a state of an animation controller and wait for it.
//
// Entering sets the loop parameter (a bool) when one is named and starts the state on layer 0:
// a cross-fade over m_CrossFadeDuration seconds (0.5 when it is negative), or a jump to the
// state's start when it is 0; the controller is evaluated at once. With m_WaitForCompletion the
// task runs until the state has at most m_AnimationRemainingDuration seconds left.

#include <string>

#include "framework/messaging/AbstractTask.h"
#include "platform/Component.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace framework {

class IAnimatorProvider;

class BasePlayAnimationTask : public AbstractTask {
  public:
    static constexpr float k_DefaultCrossFadeDuration = 0.5f;

    std::string m_AnimationStateName;
    std::string m_AnimationLoopParameter;
    float m_CrossFadeDuration = -1;
    bool m_WaitForCompletion = false;
    float m_AnimationRemainingDuration = 0.1f;

    template <class V>
    void BaseFields(V& v) {
        v("m_AnimationStateName", m_AnimationStateName);
        v("m_AnimationLoopParameter", m_AnimationLoopParameter);
        v("m_CrossFadeDuration", m_CrossFadeDuration);
        v("m_WaitForCompletion", m_WaitForCompletion);
        v("m_AnimationRemainingDuration", m_AnimationRemainingDuration);
    }

    // True without a controller; false during a transition on layer 0 or while layer 0 plays
    // another state; else whether at most m_AnimationRemainingDuration seconds are left.
    bool isDone() const;
    // Clears the loop parameter, so a looping state can end.
    void Stop();

    virtual engine::Animator* animator() const = 0;
    virtual const engine::AnimatorController* animatorController() const;

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;
};

// The controller of the Animator named by m_Animator.
class PlayAnimationTask : public BasePlayAnimationTask {
    ENGINE_COMPONENT(PlayAnimationTask)
  public:
    engine::ObjectRef m_Animator;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("m_Animator", m_Animator);
    }

    engine::Animator* animator() const override;
};

// The controller of the nearest IAnimatorProvider on this object or above it (inactive ones
// too), looked up on first use.
class PlayActorAnimationTask : public BasePlayAnimationTask {
    ENGINE_COMPONENT(PlayActorAnimationTask)
  public:
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }

    engine::Animator* animator() const override;

  private:
    // The provider's component, so that a destroyed one is never called.
    mutable engine::Handle<engine::Component> m_AnimatorProvider;
    mutable bool m_ProviderLookedUp = false;
};

// Stops a play task (its loop parameter) and waits until its state is done.
class StopAnimationTask : public AbstractTask {
    ENGINE_COMPONENT(StopAnimationTask)
  public:
    engine::ComponentRef<BasePlayAnimationTask> m_PlayAnimationTask;

    template <class V>
    void Fields(V& v) {
        v("m_PlayAnimationTask", m_PlayAnimationTask);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;
};

// Waits until the state of a play task is done.
class WaitForAnimationTask : public AbstractTask {
    ENGINE_COMPONENT(WaitForAnimationTask)
  public:
    engine::ComponentRef<BasePlayAnimationTask> m_PlayAnimationTask;

    template <class V>
    void Fields(V& v) {
        v("m_PlayAnimationTask", m_PlayAnimationTask);
    }

  protected:
    TaskResult OnUpdate() override;
};

}  // namespace framework
