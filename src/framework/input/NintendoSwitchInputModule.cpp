/*
 * Drives the canvas UI from pad, keys, touches and mouse. Process runs once a frame: it records
 * the mouse position, wakes the module if there is input, offers the selected object an update,
 * then sends a move or else submit and cancel, and finally the pointer events. Directions come
 * from GamePad's menu stick, while named key presses let a move skip the repeat wait. The repeat
 * state and the frames of the last named presses are kept between calls.
 */
#include "framework/input/NintendoSwitchInputModule.h"

#include <cmath>

#include "framework/EngineAccess.h"
#include "framework/input/GamePad.h"
#include "framework/scenes/PlatformUtility.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ui/EventSystem.h"

namespace framework {

namespace {

constexpr int kConsole = 32;
constexpr float kMoveDeadZone = 0.6f;

bool ApproximatelyZero(float value) {
    return std::fabs(value) < 1e-6f;
}

// Compares squared lengths to save a square root: (0.5, 0.3) gives 0.34, below 0.36, so None. The
// larger axis decides, and a tie such as (0.7, 0.7) goes to the vertical one, here Up.
engine::MoveDirection DirectionOf(engine::Vec2 move) {
    if (glm::dot(move, move) < kMoveDeadZone * kMoveDeadZone)
        return engine::MoveDirection::None;
    if (std::fabs(move.x) > std::fabs(move.y))
        return move.x > 0 ? engine::MoveDirection::Right : engine::MoveDirection::Left;
    return move.y > 0 ? engine::MoveDirection::Up : engine::MoveDirection::Down;
}

// Unscaled time keeps navigation repeating while the game time scale is 0.
float UnscaledNow() {
    const engine::Time* time = CurrentTime();
    return time ? static_cast<float>(time->unscaledTime()) : 0.0f;
}

}  // namespace

NintendoSwitchInputModule::NintendoSwitchInputModule() {
    if (PlatformUtility::platform() == kConsole) {
        m_SubmitButton = std::string(k_NoFunctionality);
        m_CancelButton = std::string(k_NoFunctionality);
    }
}

const engine::Input& NintendoSwitchInputModule::input() const {
    return engine::Engine::Current().input();
}

bool NintendoSwitchInputModule::ShouldIgnoreEventsOnNoFocus() {
    return PlatformUtility::IsDesktop(PlatformUtility::platform());
}

// A paused engine counts as unfocused, and having no engine counts as focused. Callers pair this
// with ShouldIgnoreEventsOnNoFocus, so losing focus silences the module only on desktops.
bool NintendoSwitchInputModule::HasFocus() const {
    const engine::Engine* e = CurrentEngine();
    return e == nullptr || !e->paused();
}

// The two axis names are answered from the keys directly and do not tell which way was pressed;
// other names go to the engine's button lookup.
bool NintendoSwitchInputModule::NameWentDown(const std::string& name) const {
    using engine::Key;
    const engine::Input& in = input();
    if (name == "Horizontal")
        return in.GetKeyDown(Key::Left) || in.GetKeyDown(Key::Right) || in.GetKeyDown(Key::A) ||
               in.GetKeyDown(Key::D);
    if (name == "Vertical")
        return in.GetKeyDown(Key::Up) || in.GetKeyDown(Key::Down) || in.GetKeyDown(Key::W) ||
               in.GetKeyDown(Key::S);
    return in.GetButtonDown(name);
}

void NintendoSwitchInputModule::UpdateModule() {
    if (!HasFocus() && ShouldIgnoreEventsOnNoFocus())
        return;
    // ShouldActivateModule and ProcessPointers detect mouse movement by comparing these two
    // positions, so this must run before them in each frame.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = input().mousePosition();
}

bool NintendoSwitchInputModule::IsModuleSupported() const {
    // A pointer (the mouse, or touches) is always there.
    return true;
}

bool NintendoSwitchInputModule::ShouldActivateModule() const {
    if (!IsModuleSupported())
        return false;
    const engine::Input& in = input();
    return m_ForceModuleActive || NameWentDown(m_SubmitButton) || NameWentDown(m_CancelButton) ||
           !ApproximatelyZero(in.GetAxisRaw(m_HorizontalAxis)) ||
           !ApproximatelyZero(in.GetAxisRaw(m_VerticalAxis)) ||
           m_MousePosition != m_LastMousePosition || in.GetMouseButtonDown() ||
           GamePad::anyInput() || in.touchCount() > 0;
}

void NintendoSwitchInputModule::ActivateModule(engine::EventSystem& events) {
    if (!HasFocus() && ShouldIgnoreEventsOnNoFocus())
        return;
    m_Active = true;
    // Making both positions equal keeps the mouse movement that woke the module from also being
    // sent as a hover.
    m_MousePosition = m_LastMousePosition = input().mousePosition();
    engine::SceneObject* selected = events.currentSelected();
    events.SetSelected(selected ? selected : events.firstSelected());
}

void NintendoSwitchInputModule::DeactivateModule(engine::EventSystem& events) {
    m_Active = false;
    events.SetSelected(nullptr);
}

// On the frame a key goes down, a partial value is stretched to full size: -0.4 becomes -1 and so
// passes the 0.6 dead zone. A zero stays zero, since the press alone gives no direction.
engine::Vec2 NintendoSwitchInputModule::RawMoveVector() const {
    engine::Vec2 move = GamePad::menuAnalogStick();
    if (NameWentDown(m_HorizontalAxis))
        move.x = move.x < 0 ? -1.0f : move.x > 0 ? 1.0f : 0.0f;
    if (NameWentDown(m_VerticalAxis))
        move.y = move.y < 0 ? -1.0f : move.y > 0 ? 1.0f : 0.0f;
    return move;
}

bool NintendoSwitchInputModule::SendMoveEventToSelectedObject(engine::EventSystem& events) {
    const float now = UnscaledNow();
    const engine::Vec2 move = RawMoveVector();
    if (ApproximatelyZero(move.x) && ApproximatelyZero(move.y)) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // A positive dot product means less than 90 degrees between this move and the last one sent.
    const bool similar = glm::dot(move, m_LastMoveVector) > 0;
    bool allow = NameWentDown(m_HorizontalAxis) || NameWentDown(m_VerticalAxis);
    if (!allow) {
        // With the defaults, a first step at 2.0 s sets the count to 1, so the second must wait
        // until after 2.5 s. From then on the count is above 1 and the wait is 0.1 s. Turning to
        // another direction also waits only 0.1 s.
        const float wait =
            similar && m_ConsecutiveMoveCount == 1 ? m_RepeatDelay : 1 / m_InputActionsPerSecond;
        allow = now > m_PrevActionTime + wait;
    }
    if (!allow)
        return false;
    const engine::MoveDirection direction = DirectionOf(move);
    if (direction == engine::MoveDirection::None) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    const bool used = events.SendMove(direction, move);
    // A first step gives 1 either way: the count was set to 0 on release, or the direction is new.
    m_ConsecutiveMoveCount = similar ? m_ConsecutiveMoveCount + 1 : 1;
    m_PrevActionTime = now;
    m_LastMoveVector = move;
    return used;
}

// With a named press in frame 100, a GamePad click in frame 101 is dropped (1 is not above 1),
// while one in frame 102 counts. The stored frames start at -10 so that a click in frame 0 counts
// too.
bool NintendoSwitchInputModule::PressedThisFrame(const std::string& name, bool gamePadClick,
                                                 std::int64_t& namedFrame) const {
    const std::int64_t frame = CurrentEngine() ? CurrentEngine()->frame() : 0;
    if (NameWentDown(name)) {
        namedFrame = frame;
        return true;
    }
    // GamePad reads the same press a frame later (it updates after this module): a click that
    // follows a named press of the frame before is that press again.
    return gamePadClick && frame - namedFrame > 1;
}

bool NintendoSwitchInputModule::SendSubmitEventToSelectedObject(engine::EventSystem& events) {
    if (events.currentSelected() == nullptr)
        return false;
    bool used = false;
    if (PressedThisFrame(m_SubmitButton, GamePad::results().menuSubmit.click, m_SubmitFrame))
        used = events.SendSubmit() || used;
    // The call stands before the || so that cancel is sent even when submit was used. Each button
    // has its own frame variable, so neither hides the other's clicks.
    if (PressedThisFrame(m_CancelButton, GamePad::results().menuCancel.click, m_CancelFrame))
        used = events.SendCancel() || used;
    return used;
}

void NintendoSwitchInputModule::ProcessPointers(engine::EventSystem& events) {
    const engine::Input& in = input();
    for (const engine::Touch& touch : in.touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                events.PointerDown(touch.fingerId, touch.position);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                events.PointerMove(touch.fingerId, touch.position);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                events.PointerUp(touch.fingerId, touch.position);
                break;
        }
    }
    // Hover and scroll are left to the mouse only while no touch is reported.
    if (in.touchCount() == 0) {
        if (m_MousePosition != m_LastMousePosition)
            events.PointerHover(0, m_MousePosition);
        if (in.mouseScrollDelta() != engine::Vec2(0, 0))
            events.ProcessScroll(m_MousePosition, in.mouseScrollDelta());
    }
}

void NintendoSwitchInputModule::Process(engine::EventSystem& events) {
    UpdateModule();
    // UpdateModule's own early return does not stop this method, so the focus test is needed
    // again.
    if (!HasFocus() && ShouldIgnoreEventsOnNoFocus())
        return;
    if (!m_Active) {
        if (!ShouldActivateModule())
            return;
        ActivateModule(events);
    }
    // An object that uses the update event blocks navigation for this frame, and a used move
    // blocks submit and cancel. Pointer events are sent regardless.
    bool used = events.SendUpdateSelected();
    if (events.sendNavigationEvents && !used) {
        used = SendMoveEventToSelectedObject(events);
        if (!used)
            SendSubmitEventToSelectedObject(events);
    }
    ProcessPointers(events);
}

}  // namespace framework
