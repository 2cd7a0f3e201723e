#pragma once

#include "platform/Component.h"

namespace game {

// A camera placement that can be switched to directly (with a move or a jump) and left again.
class FixedCamera : public engine::Component {
    ENGINE_COMPONENT(FixedCamera)
  public:
    void Activate(bool fade);
    void Deactivate(bool fade);
};

}  // namespace game
