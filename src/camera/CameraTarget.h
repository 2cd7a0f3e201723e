#pragma once

#include "platform/Component.h"

namespace game {

// Marks a camera placement: its object's position and rotation. A preview camera authored on
// the same object is removed when the placement starts.
class CameraTarget : public engine::Component {
    ENGINE_COMPONENT(CameraTarget)
  protected:
    void Start() override;
};

}  // namespace game
