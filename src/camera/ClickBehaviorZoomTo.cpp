#include "camera/ClickBehaviorZoomTo.h"

namespace game {

void ClickBehaviorZoomTo::OnUserClick() {}

}  // namespace game
