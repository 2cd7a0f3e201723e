#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace app {

// Turns its object at a constant rate: the moving part of the sample scene.
class Spinner : public engine::Component {
    ENGINE_COMPONENT(Spinner)
  public:
    engine::Vec3 degreesPerSecond{0, 45, 0};
    template <class V>
    void Fields(V& v) {
        v("degreesPerSecond", degreesPerSecond);
    }

  protected:
    void Update() override;
};

}  // namespace app
