#pragma once

// A full-screen overlay (a canvas group over everything) that fades in, calls back, fades out and
// goes away; or, idle, whose alpha its owner drives (the transition tasks).
//
//   {"type": "TransitionEffect", "m_CanvasGroup": "fade"}

#include <functional>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/ui/CanvasGroup.h"

namespace framework {

class TransitionEffect : public engine::Component {
    ENGINE_COMPONENT(TransitionEffect)
  public:
    enum class State { None = 0, In = 1, Out = 2 };

    // Without one, the group on the effect's own object.
    engine::ComponentRef<engine::CanvasGroup> m_CanvasGroup;

    template <class V>
    void Fields(V& v) {
        v("m_CanvasGroup", m_CanvasGroup);
    }

    float alpha() const;
    // Clamped to 0..1.
    void SetAlpha(float value);
    State state() const { return m_State; }
    // Fades in, calls `completedCB` once covered, then fades out and destroys the overlay.
    void Play(std::function<void()> completedCB);

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::CanvasGroup* Group() const;

    std::function<void()> m_CompletedCB;
    State m_State = State::None;
};

}  // namespace framework
