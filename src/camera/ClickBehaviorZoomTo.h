#pragma once

#include "camera/ClickRayCast.h"
#include "platform/Component.h"

namespace game {

// On a click, moves the camera to the placement on its own object.
class ClickBehaviorZoomTo : public engine::Component, public ClickReceiver {
    ENGINE_COMPONENT(ClickBehaviorZoomTo)
  public:
    void OnUserClick() override;
};

}  // namespace game
