#pragma once

#include <vector>

#include "platform/Gestures.h"

namespace engine {
class Input;
}

namespace game {

// Follows one finger through the raw touches, also a finger that was already down when the
// tracking began (the finger that brought the player into stroking, or the one holding an item
// dragged out of the inventory panel, which the scene's gesture recognizers never see). Reports
// what a drag recognizer would: started when the finger is taken up, updated when it moves,
// ended when it is lifted.
class FingerTracker {
  public:
    // This frame's drag events of the tracked finger, in order.
    std::vector<engine::DragGesture> Step(const engine::Input& input);
    bool tracking() const { return finger_ >= 0; }
    void Reset() { finger_ = -1; }

  private:
    int finger_ = -1;
    engine::Vec2 last_{0, 0};
    engine::Vec2 start_{0, 0};
};

}  // namespace game
