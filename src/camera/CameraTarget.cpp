#include "camera/CameraTarget.h"

namespace game {

void CameraTarget::Start() {}

}  // namespace game
