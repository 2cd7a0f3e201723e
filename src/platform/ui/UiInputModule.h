#pragma once

namespace engine {

class EventSystem;

// Turns the frame's input into UI events. The event system runs its module once a frame, at the
// start of the frame after the input was read; a module uses the event system's pointer,
// navigation, submit, cancel and scroll entry points. Gamepad-driven modules replace the default
// one with EventSystem::SetInputModule.
class UiInputModule {
  public:
    virtual ~UiInputModule() = default;
    // Called when the module becomes the active one, and when it stops being it.
    virtual void Activate(EventSystem&) {}
    virtual void Deactivate(EventSystem&) {}
    virtual void Process(EventSystem& eventSystem) = 0;
};

}  // namespace engine
