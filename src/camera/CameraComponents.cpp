/*
 * Registers the camera and click types in one call, which has to come before loading a scene that
 * uses them.
 */
#include "camera/CameraComponents.h"

#include "camera/CameraControl.h"
#include "camera/CameraTarget.h"
#include "camera/ClickBehaviorZoomTo.h"
#include "camera/ClickRayCast.h"
#include "camera/FixedCamera.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
    registry.Register<CameraControl>();
    registry.Register<CameraTarget>();
    registry.Register<ClickRayCast>();
    registry.Register<ClickBehaviorZoomTo>();
    registry.Register<FixedCamera>();
}

}  // namespace game
