/*
 * Fades a transition overlay in with one task and out with another. The first task creates the
 * effect and keeps a handle to it; the second reaches that effect through its reference to the
 * first, lowers the alpha and has the first task remove it. Both finish at once when there is no
 * effect to fade.
 */
#include "framework/messaging/TransitionTasks.h"

#include "framework/EngineAccess.h"
#include "framework/ui/TransitionEffectManager.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace framework {

namespace {

float FrameTime() {
    const engine::Time* time = CurrentTime();
    return time ? static_cast<float>(time->deltaTime()) : 0.0f;
}

}  // namespace

void PlayTransitionTask::OnEnter() {
    TransitionEffectManager* manager = TransitionEffectManager::instance();
    TransitionEffect* effect = manager ? manager->Create() : nullptr;
    m_Transition = effect ? effect->handle<TransitionEffect>() : engine::Handle<TransitionEffect>{};
}

TaskResult PlayTransitionTask::OnUpdate() {
    TransitionEffect* effect = m_Transition.get();
    if (effect == nullptr)
        return TaskResult::Success;
    // Alpha grows by the frame's seconds, so a fade from 0 to 1 takes one second. A frame time of
    // 0 leaves the task Running.
    effect->SetAlpha(effect->alpha() + FrameTime());
    return effect->alpha() >= 1 ? TaskResult::Success : TaskResult::Running;
}

void PlayTransitionTask::Stop() {
    if (TransitionEffect* effect = m_Transition.get())
        world().Destroy(effect->object());
    m_Transition.reset();
}

TaskResult StopTransitionTask::OnUpdate() {
    PlayTransitionTask* play = m_PlayTransition.get();
    TransitionEffect* effect = play ? play->transition() : nullptr;
    if (effect == nullptr || effect->alpha() <= 0)
        return TaskResult::Success;
    effect->SetAlpha(effect->alpha() - FrameTime());
    if (effect->alpha() > 0)
        return TaskResult::Running;
    play->Stop();
    return TaskResult::Success;
}

}  // namespace framework
