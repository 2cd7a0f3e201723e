#pragma once

#include <optional>

#include "platform/Math.h"

namespace engine {

class Input;

// The pointer (finger 0, which is also the mouse) as the GUI sees it in one frame, in real GUI
// pixels (origin top left).
struct GuiPointer {
    bool wentDown = false;  // touched this frame, at `downPosition`
    bool wentUp = false;    // lifted this frame, at `position`
    bool canceled = false;
    Vec2 downPosition{0, 0};
    Vec2 position{0, 0};

    // Reads finger 0 from this frame's input (touch space, origin bottom left) and flips it.
    static GuiPointer FromInput(const Input& input);
};

// Decides which immediate-mode button a pointer press belongs to. In the frame the pointer goes
// down, every button containing it is a candidate and the frontmost (lowest depth, then the one
// drawn last) is armed; in the frame it comes up, the button drawn with that same rectangle
// reports one press if the pointer is still inside it. Rectangles are in real GUI pixels.
class ButtonPressTracker {
  public:
    void BeginFrame(const GuiPointer& pointer);
    // A button drawn this frame; true when it was pressed.
    bool Track(const Rect& rect, int depth);
    void EndFrame();

    const std::optional<Rect>& armed() const { return armed_; }

  private:
    struct Candidate {
        Rect rect;
        int depth = 0;
    };
    GuiPointer pointer_;
    std::optional<Rect> armed_;
    std::optional<Candidate> frontmost_;
    bool delivered_ = false;
};

}  // namespace engine
