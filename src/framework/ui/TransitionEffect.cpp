#include "framework/ui/TransitionEffect.h"

#include <algorithm>

#include "framework/EngineAccess.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace framework {

engine::CanvasGroup* TransitionEffect::Group() const {
    if (engine::CanvasGroup* group = m_CanvasGroup.get())
        return group;
    return GetComponent<engine::CanvasGroup>();
}

void TransitionEffect::Awake() {
    SetAlpha(0);
}

float TransitionEffect::alpha() const {
    const engine::CanvasGroup* group = Group();
    return group ? group->alpha : 0.0f;
}

void TransitionEffect::SetAlpha(float value) {
    if (engine::CanvasGroup* group = Group())
        group->alpha = std::clamp(value, 0.0f, 1.0f);
}

void TransitionEffect::Play(std::function<void()> completedCB) {
    m_CompletedCB = std::move(completedCB);
    m_State = State::In;
}

void TransitionEffect::Update() {
    const engine::Time* time = CurrentTime();
    const float dt = time ? static_cast<float>(time->unscaledDeltaTime()) : 0.0f;
    switch (m_State) {
        case State::None:
            return;
        case State::In:
            if (alpha() >= 1) {
                if (std::function<void()> cb = std::move(m_CompletedCB))
                    cb();
                m_State = State::Out;
            }
            SetAlpha(alpha() + dt);
            return;
        case State::Out:
            if (alpha() <= 0) {
                m_State = State::None;
                world().Destroy(object());
                return;
            }
            SetAlpha(alpha() - dt);
            return;
    }
}

}  // namespace framework
