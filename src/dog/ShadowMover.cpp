#include "dog/ShadowMover.h"

namespace game {

void ShadowMover::Start() {}
void ShadowMover::LateUpdate() {}

}  // namespace game
