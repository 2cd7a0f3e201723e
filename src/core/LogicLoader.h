#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// Placed in every scene: makes the persistent game-logic object "global" from its template when
// none exists, then removes its own object.
class LogicLoader : public engine::Component {
    ENGINE_COMPONENT(LogicLoader)
  public:
    engine::TemplateRef templateGamelogic;

    template <class V>
    void Fields(V& v) {
        v("templateGamelogic", templateGamelogic);
    }

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
