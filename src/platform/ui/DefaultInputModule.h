#pragma once

#include "platform/Math.h"
#include "platform/ui/UiInputModule.h"

namespace engine {

class Input;

// The input module the event system starts with: every touch (the mouse is finger 0) is a UI
// pointer, and a mouse that moves without its button hovers (enter and exit only); the arrow
// keys navigate, Return submits and Escape cancels, once per key press. While nothing is
// selected, a navigation or submit key selects the event system's first-selected object instead.
class DefaultInputModule : public UiInputModule {
  public:
    explicit DefaultInputModule(Input& input) : input_(&input) {}
    void Process(EventSystem& eventSystem) override;

  private:
    Input* input_;
    Vec2 lastMouse_{0, 0};  // where the input places the mouse before it first moves
};

}  // namespace engine
