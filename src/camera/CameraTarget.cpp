#include "camera/CameraTarget.h"

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace game {

void CameraTarget::Start() {
    // A placement may be authored with a camera to preview the view; only the placement stays.
    if (engine::Camera* preview = GetComponent<engine::Camera>())
        world().Destroy(*preview);
}

}  // namespace game
