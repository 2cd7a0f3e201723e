#pragma once

// The framework's input module for the canvas UI's event system: selection navigation, submit
// and cancel from GamePad's menu results, touches and the mouse through the standard pointer
// handling.
//
//   engine::EventSystem::Current()->SetInputModule(std::make_unique<NintendoSwitchInputModule>());
//
// Holding a direction moves once, then again after m_RepeatDelay, then m_InputActionsPerSecond
// times a second while the direction stays the same. On the console platform the submit and
// cancel names of the input configuration are not used; submit and cancel then come from the
// GamePad only.

#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UiInputModule.h"

namespace engine {
class EventSystem;
class Input;
}  // namespace engine

namespace framework {

class NintendoSwitchInputModule : public engine::UiInputModule {
  public:
    enum class InputMode { Mouse = 0, Buttons = 1 };
    // The button name that stands for no input at all.
    static constexpr std::string_view k_NoFunctionality = "no functionality";

    NintendoSwitchInputModule();

    InputMode inputMode() const { return InputMode::Mouse; }
    bool forceModuleActive() const { return m_ForceModuleActive; }
    void SetForceModuleActive(bool value) { m_ForceModuleActive = value; }
    bool allowActivationOnMobileDevice() const { return m_ForceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool value) { m_ForceModuleActive = value; }
    float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void SetInputActionsPerSecond(float value) { m_InputActionsPerSecond = value; }
    float repeatDelay() const { return m_RepeatDelay; }
    void SetRepeatDelay(float value) { m_RepeatDelay = value; }
    const std::string& horizontalAxis() const { return m_HorizontalAxis; }
    const std::string& verticalAxis() const { return m_VerticalAxis; }
    const std::string& submitButton() const { return m_SubmitButton; }
    const std::string& cancelButton() const { return m_CancelButton; }
    bool active() const { return m_Active; }

    // The event system's module steps; Process runs them once a frame.
    void UpdateModule();
    bool IsModuleSupported() const;
    bool ShouldActivateModule() const;
    void ActivateModule(engine::EventSystem& events);
    void DeactivateModule(engine::EventSystem& events);
    bool ForceAutoSelect() const { return false; }

    void Process(engine::EventSystem& events) override;
    void Deactivate(engine::EventSystem& events) override { DeactivateModule(events); }

  private:
    static bool ShouldIgnoreEventsOnNoFocus();
    bool HasFocus() const;
    // "Horizontal" and "Vertical" count as pressed in the frame one of their keys goes down.
    bool NameWentDown(const std::string& name) const;
    engine::Vec2 RawMoveVector() const;
    bool SendMoveEventToSelectedObject(engine::EventSystem& events);
    bool SendSubmitEventToSelectedObject(engine::EventSystem& events);
    // A submit or cancel press: its named button went down this frame, or GamePad clicked it
    // without a named press just before.
    bool PressedThisFrame(const std::string& name, bool gamePadClick,
                          std::int64_t& namedFrame) const;
    void ProcessPointers(engine::EventSystem& events);
    const engine::Input& input() const;

    float m_PrevActionTime = 0;
    engine::Vec2 m_LastMoveVector{0, 0};
    int m_ConsecutiveMoveCount = 0;
    engine::Vec2 m_LastMousePosition{0, 0};
    engine::Vec2 m_MousePosition{0, 0};
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10;
    float m_RepeatDelay = 0.5f;
    bool m_ForceModuleActive = false;
    bool m_Active = false;
    std::int64_t m_SubmitFrame = -10;  // the last frame a named submit press was sent
    std::int64_t m_CancelFrame = -10;
};

}  // namespace framework
