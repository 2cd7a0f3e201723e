/*
 * Hands the clicked object to CameraControl, which starts no move unless it carries a
 * CameraTarget.
 */
#include "camera/ClickBehaviorZoomTo.h"

#include "camera/CameraControl.h"

namespace game {

void ClickBehaviorZoomTo::OnUserClick() {
    CameraControl::SetTargetObject(&object());
}

}  // namespace game
