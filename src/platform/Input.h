#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Math.h"

namespace engine {

enum class Key : std::uint8_t {
    None,
    Escape,  // also the device's back key
    Menu,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    F11,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);  // "escape", "a", "7", ...

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in touch space: device pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    Vec2 startPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    float duration = 0;  // seconds since it began
};

// What a backend reports. Pointer coordinates are window pixels with the origin at the top left.
struct PointerDown {
    int finger;
    Vec2 position;
};
struct PointerMove {
    int finger;
    Vec2 position;
};
struct PointerUp {
    int finger;
    Vec2 position;
};
struct KeyDown {
    Key key;
};
struct KeyUp {
    Key key;
};
struct Accelerometer {
    Vec3 value;
};
struct Scrolled {
    Vec2 delta;  // wheel steps; y up is away from the user
};
struct Resized {
    int width;
    int height;
};
// Gamepads, laid out as the common twin-stick pad: axes 0 = left x, 1 = left y (down positive),
// 3 = right x, 4 = right y, 5 = dpad x, 6 = dpad y (up positive), 8 = left trigger,
// 9 = right trigger ("joystick axis x", "y", "4", "5", "6", "7", "9", "10" by name); buttons
// 0 A, 1 B, 2 X, 3 Y, 4 left bumper, 5 right bumper, 6 back, 7 start, 8 left stick, 9 right stick.
struct GamepadConnected {
    int pad;
    std::string name;
};
struct GamepadDisconnected {
    int pad;
};
struct GamepadAxis {
    int pad;
    int axis;
    float value;
};
struct GamepadButton {
    int pad;
    int button;
    bool down;
};
enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };
using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Accelerometer,
                                Resized, AppEvent, GamepadConnected, GamepadDisconnected,
                                GamepadAxis, GamepadButton, Scrolled>;

struct GamepadState {
    static constexpr int kAxes = 12;
    static constexpr int kButtons = 20;
    bool connected = false;
    std::string name;
    std::array<float, kAxes> axes{};
    std::array<bool, kButtons> buttons{};
    std::array<bool, kButtons> pressed{};   // went down this frame
    std::array<bool, kButtons> released{};  // went up this frame
};

// The input state of the current frame, built from backend events at the start of each frame.
class Input {
  public:
    // Keys.
    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
    bool GetKeyUp(Key key) const { return released_[Index(key)]; }
    bool anyKeyDown() const;

    // Touches (the mouse is finger 0).
    const std::vector<Touch>& touches() const { return touches_; }
    std::size_t touchCount() const { return touches_.size(); }
    const Touch* FindTouch(int fingerId) const;
    // The pointer of finger 0 in touch space, and its button.
    Vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton() const { return mouseHeld_; }
    bool GetMouseButtonDown() const { return mouseDown_; }
    bool GetMouseButtonUp() const { return mouseUp_; }

    Vec3 acceleration() const { return acceleration_; }
    // The mouse wheel's movement this frame.
    Vec2 mouseScrollDelta() const { return scrollDelta_; }

    // Gamepads and the named axes and buttons of the input configuration: "Horizontal" and
    // "Vertical" (arrows, WASD, the left stick; right and up positive), "Submit" (return, space,
    // pad A), "Cancel" (escape, pad B), "Mouse X"/"Mouse Y" (pointer movement in pixels), and
    // "joystick axis N" / "joystick button N" of the first connected pad. Unknown names read 0.
    static constexpr int kMaxGamepads = 4;
    const GamepadState& gamepad(int pad) const;
    std::vector<std::string> joystickNames() const;  // "" for an empty slot, like the devices
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    // Rumble requests for the backend: strengths 0..1 of the low and high motor.
    void SetVibration(int pad, float low, float high);
    Vec2 vibration(int pad) const;

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    void SetScreenSize(int width, int height);
    // Window pixels (origin top left) to touch space (origin bottom left) and back.
    Vec2 WindowToTouch(Vec2 window) const {
        return {window.x, static_cast<float>(height_) - window.y};
    }
    Vec2 TouchToWindow(Vec2 touch) const {
        return {touch.x, static_cast<float>(height_) - touch.y};
    }

    // Engine side: applies this frame's events. App events are handed back to the caller.
    void BeginFrame(float deltaTime, const std::vector<InputEvent>& events,
                    std::vector<AppEvent>& appEvents);
    void Reset();
    // A copy without these fingers (finger 0 also takes the mouse button with it).
    Input WithoutTouches(std::span<const int> fingers) const;

  private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    Touch& TouchFor(int finger, Vec2 touchPos, bool& created);

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    std::array<bool, kKeys> released_{};
    std::vector<Touch> touches_;
    std::vector<int> pendingUps_;  // fingers that went up in the frame they went down
    // Pointer events held for the next frame: a finger that goes down again in the frame it was
    // lifted is seen lifted first, so that a tap or swipe before it is not lost.
    std::vector<InputEvent> heldPointerEvents_;
    Vec2 mousePosition_{0, 0};
    bool mouseHeld_ = false;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    Vec3 acceleration_{0, -1, 0};
    std::array<GamepadState, kMaxGamepads> pads_{};
    std::array<Vec2, kMaxGamepads> vibration_{};
    Vec2 pointerDelta_{0, 0};
    Vec2 scrollDelta_{0, 0};
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace engine
