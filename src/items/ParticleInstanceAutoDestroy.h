#pragma once

#include "platform/Component.h"

namespace game {

// On a particle effect's template: removes the effect's object once its particles are done.
// Without `strokeMode` that is when the system is no longer alive; with it, when the system has
// stopped playing and has no particles left.
class ParticleInstanceAutoDestroy : public engine::Component {
    ENGINE_COMPONENT(ParticleInstanceAutoDestroy)
  public:
    bool strokeMode = false;

    template <class V>
    void Fields(V& v) {
        v("strokeMode", strokeMode);
    }

    // Whether the effect on this object is finished.
    bool Finished() const;

  protected:
    void Update() override;
};

}  // namespace game
