/*
 * Starts animator states and polls them until they are nearly finished. Subclasses of
 * BasePlayAnimationTask only choose the animator; entering, the completion test and Stop are
 * shared. The stop and wait tasks hold no animator themselves and ask the play task they refer to
 * through isDone.
 */
#include "framework/messaging/AnimationTasks.h"

#include "framework/messaging/IAnimatorProvider.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"

namespace framework {

const engine::AnimatorController* IAnimatorProvider::animatorController() {
    engine::Animator* a = animator();
    return a ? a->runtimeController() : nullptr;
}

const engine::AnimatorController* BasePlayAnimationTask::animatorController() const {
    engine::Animator* a = animator();
    return a ? a->runtimeController() : nullptr;
}

void BasePlayAnimationTask::OnEnter() {
    engine::Animator* a = animator();
    if (a == nullptr || animatorController() == nullptr) {
        return;
    }
    if (!m_AnimationLoopParameter.empty()) {
        a->SetBool(m_AnimationLoopParameter, true);
    }
    // A negative duration selects the default of 0.5 s, a positive one is used as it is, and
    // exactly 0 jumps without blending.
    if (m_CrossFadeDuration < 0) {
        a->CrossFade(m_AnimationStateName, k_DefaultCrossFadeDuration, 0);
    } else if (m_CrossFadeDuration > 0) {
        a->CrossFade(m_AnimationStateName, m_CrossFadeDuration, 0);
    } else {
        a->Play(m_AnimationStateName, 0, 0);
    }
    a->Update(0.0f);
}

TaskResult BasePlayAnimationTask::OnUpdate() {
    // Without m_WaitForCompletion the first update succeeds and isDone is not asked.
    return !m_WaitForCompletion || isDone() ? TaskResult::Success : TaskResult::Running;
}

bool BasePlayAnimationTask::isDone() const {
    engine::Animator* a = animator();
    if (a == nullptr || animatorController() == nullptr) {
        return true;
    }
    // Checked before the state's name, so a cross-fade in progress counts as not done whichever
    // state is current.
    if (a->IsInTransition(0)) {
        return false;
    }
    const engine::AnimatorStateInfo state = a->GetCurrentStateInfo(0);
    if (!state.IsName(m_AnimationStateName)) {
        return false;
    }
    // Time left, with progress scaled by 0.99. For a 2 s state and a limit of 0.1 s,
    // normalizedTime 0.95 leaves 0.119 s and is not done, while 0.96 leaves 0.0992 s and is done.
    return state.length - 0.99f * state.normalizedTime * state.length <=
           m_AnimationRemainingDuration;
}

void BasePlayAnimationTask::Stop() {
    engine::Animator* a = animator();
    if (a != nullptr && animatorController() != nullptr && !m_AnimationLoopParameter.empty()) {
        a->SetBool(m_AnimationLoopParameter, false);
    }
}

engine::Animator* PlayAnimationTask::animator() const {
    engine::SceneObject* target = m_Animator.get();
    return target ? target->GetComponent<engine::Animator>() : nullptr;
}

engine::Animator* PlayActorAnimationTask::animator() const {
    if (!m_ProviderLookedUp) {
        // Set before the search, so a failed lookup is remembered too and the parents are searched
        // only once.
        m_ProviderLookedUp = true;
        if (auto* provider = dynamic_cast<engine::Component*>(
                object().GetComponentInParent<IAnimatorProvider>())) {
            m_AnimatorProvider = provider->handle<engine::Component>();
        }
    }
    // The handle holds a plain component, so it is cast back to the interface on each call; a null
    // handle gives a null animator.
    auto* provider = dynamic_cast<IAnimatorProvider*>(m_AnimatorProvider.get());
    return provider ? provider->animator() : nullptr;
}

void StopAnimationTask::OnEnter() {
    if (BasePlayAnimationTask* play = m_PlayAnimationTask.get()) {
        play->Stop();
    }
}

TaskResult StopAnimationTask::OnUpdate() {
    BasePlayAnimationTask* play = m_PlayAnimationTask.get();
    // A missing play task counts as done, so the flow moves on instead of waiting forever.
    return !play || play->isDone() ? TaskResult::Success : TaskResult::Running;
}

TaskResult WaitForAnimationTask::OnUpdate() {
    BasePlayAnimationTask* play = m_PlayAnimationTask.get();
    return !play || play->isDone() ? TaskResult::Success : TaskResult::Running;
}

}  // namespace framework
