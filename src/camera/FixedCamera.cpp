#include "camera/FixedCamera.h"

namespace game {

void FixedCamera::Activate(bool) {}
void FixedCamera::Deactivate(bool) {}

}  // namespace game
