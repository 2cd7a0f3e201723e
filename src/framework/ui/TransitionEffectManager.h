#pragma once

// Makes full-screen transition overlays from its template; the scene that wants them carries
// one (it is never made on its own):
//
//   {"type": "TransitionEffectManager", "m_Template": "templates/demo/fade.json"}

#include <functional>

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace framework {

class TransitionEffect;

class TransitionEffectManager : public engine::Component {
    ENGINE_COMPONENT(TransitionEffectManager)
  public:
    engine::TemplateRef m_Template;

    template <class V>
    void Fields(V& v) {
        v("m_Template", m_Template);
    }

    // The manager of the loaded scenes, or null.
    static TransitionEffectManager* instance();
    // An idle overlay at alpha 0 whose alpha the caller drives; null without a usable template.
    TransitionEffect* Create();
    // An overlay that fades in, calls back, fades out and goes away.
    TransitionEffect* Play(std::function<void()> completedCB);
};

}  // namespace framework
