/*
 * Runs on one countdown per task: OnEvent sets remainingDelay, Update counts it down in unscaled
 * time and OnDisable clears it. A value of zero or below means that nothing is pending.
 */
#include "framework/ui/UIEventPlayAnimator.h"

#include "framework/EngineAccess.h"
#include "platform/SceneObject.h"

namespace framework {

void UIEventPlayAnimator::Task::PlayNow() {
    remainingDelay = -1;
    engine::Animator* target = animator.get();
    if (target == nullptr)
        return;
    const int layer = target->GetLayerIndex(layerName);
    target->Play(stateName, layer, 0);
}

void UIEventPlayAnimator::OnEvent(const EventArgs& args) {
    for (Task& task : m_Tasks) {
        if (!ContainsType(task.type, args.type))
            continue;
        task.remainingDelay = task.delay;
        if (task.delay <= 0)
            task.PlayNow();
    }
}

void UIEventPlayAnimator::Update() {
    const engine::Time* time = CurrentTime();
    const float dt = time ? static_cast<float>(time->unscaledDeltaTime()) : 0.0f;
    for (Task& task : m_Tasks) {
        if (task.remainingDelay <= 0)
            continue;
        // With a delay of 0.5 and frames of 0.2 s the rest goes 0.3, 0.1, -0.1, so the state plays
        // in the third Update.
        task.remainingDelay -= dt;
        if (task.remainingDelay <= 0)
            task.PlayNow();
    }
}

void UIEventPlayAnimator::OnDisable() {
    for (Task& task : m_Tasks)
        task.remainingDelay = -1;
}

}  // namespace framework
