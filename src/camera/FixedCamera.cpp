/*
 * Sends the camera controller to the placement on this object and back to the controller's move
 * target, by a timed move or by a jump. Without a controller, both calls do nothing.
 */
#include "camera/FixedCamera.h"

#include "camera/CameraControl.h"
#include "camera/CameraTarget.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace game {

void FixedCamera::Activate(bool fade) {
    CameraControl* control = CameraControl::instance();
    if (!control)
        return;
    if (fade) {
        control->SetTarget(&object());
    } else if (CameraTarget* target = GetComponent<CameraTarget>()) {
        control->ApplyTarget(*target);
    }
}

void FixedCamera::Deactivate(bool fade) {
    CameraControl* control = CameraControl::instance();
    if (!control)
        return;
    if (fade) {
        // Overview starts the timed way back; the jump below finds the same placement by the name
        // that CameraControl::Init gives it.
        control->Overview();
    } else if (engine::SceneObject* move = world().Find("CameraMoveTarget")) {
        if (CameraTarget* target = move->GetComponent<CameraTarget>())
            control->ApplyTarget(*target);
    }
}

}  // namespace game
