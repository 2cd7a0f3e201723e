/*
 * Polls the input devices and publishes one merged result per frame. Update merges the raw device
 * states into a game state and a developer state, compares each with its copy from the frame
 * before to find button edges, and writes the outcome to the GamePadState service, which the
 * static accessors read. Start picks devices by platform unless SetDevices ran first. The
 * ButtonStates must survive from frame to frame, because their repeat counters carry over.
 */
#include "framework/input/GamePad.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
#include "framework/input/AndroidInput.h"
#include "framework/input/KeyboardInput.h"
#include "framework/input/Xbox360Input.h"
#include "framework/scenes/PlatformUtility.h"
#include "framework/scenes/TimeManager.h"
#include "platform/Engine.h"

namespace framework {

namespace {

// Kept as an engine service rather than in the component, so the static accessors need no GamePad
// instance. A vibrationTime of -1 means that no vibration request is live.
struct GamePadState final : engine::EngineService {
    GamePad::Results results;
    bool virtualGamepadEnabled = false;
    float vibrationTime = -1;
    engine::Vec2 vibration{0, 0};
};

// Clicks are stamped with both times, but repeats count down by the unscaled delta, so menus still
// repeat while the game time scale is 0.
struct Clocks {
    float scaled = 0;
    float unscaled = 0;
    float unscaledDelta = 0;
};

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

// Counts down to the next repeat while the input stays beyond its threshold; letting go restores
// the long first delay and the slow rate. Must run after Click, which overwrites clickRepeat and
// would erase a repeat set here.
void AutoRepeat(GamePad::ButtonState& s, bool beyond, const Clocks& clocks) {
    if (!beyond) {
        s.m_RemainingClickRepeatDelay = GamePad::k_InitialRepeatDelay;
        s.m_ClickRepeats = 0;
        return;
    }
    s.m_RemainingClickRepeatDelay -= clocks.unscaledDelta;
    if (s.m_RemainingClickRepeatDelay < 0) {
        s.m_ClickRepeats += 1;
        s.clickRepeat = true;
        // The gap shrinks as repeats add up: about 0.098 s after the first, 0.0505 s after the
        // 25th, and 0.001 s from the 50th on. At most one repeat fires per call, so the frame rate
        // limits the real speed.
        s.m_RemainingClickRepeatDelay =
            GamePad::k_RepeatDelay *
            std::lerp(1.0f, 0.01f, std::clamp(s.m_ClickRepeats / 50, 0.0f, 1.0f));
        s.clickRepeatTime = clocks.scaled;
        s.clickRepeatUnscaledTime = clocks.unscaled;
    }
}

// A click also sets clickRepeat, so a caller that reads only clickRepeat gets the first press as
// well as the repeats. The times keep their last values when there is no click.
void Click(GamePad::ButtonState& s, bool click, const Clocks& clocks) {
    s.click = s.clickRepeat = click;
    if (click) {
        s.clickTime = clocks.scaled;
        s.clickUnscaledTime = clocks.unscaled;
    }
}

// A click is the step from below 0.5 to above it: 0.2 then 0.9 clicks, while 0.9 then 1 only
// holds.
void ButtonStep(GamePad::ButtonState& s, float current, float previous, const Clocks& clocks) {
    s.value = current;
    Click(s, previous < 0.5f && current > 0.5f, clocks);
    s.hold = current > 0.5f;
    AutoRepeat(s, s.value > 0.5f, clocks);
}

// A menu direction: beyond the threshold toward `sign` (-1 or 1) of the value.
void DirectionStep(GamePad::ButtonState& s, float current, float previous, float sign,
                   const Clocks& clocks) {
    // Multiplying by the sign lets one test serve both ways: for left (-1), going from -0.2 to
    // -0.8 compares 0.2 and 0.8, which is a click. The stored value keeps its own sign.
    const bool beyond = current * sign > 0.5f;
    s.value = current;
    Click(s, beyond && previous * sign < 0.5f, clocks);
    s.hold = beyond;
    AutoRepeat(s, beyond, clocks);
}

// Zero means idle, so an idle device cannot wipe out what an earlier one reported. Among active
// devices the last one polled wins, even with a smaller value.
void CopyNonZero(float from, float& to) {
    if (from != 0)
        to = from;
}

// Copies the stick as a whole, so x and y never come from different devices.
void CopyStick(engine::Vec2 from, engine::Vec2& to) {
    if (glm::length(from) > 0.001f)
        to = from;
}

void MergeGame(const LowLevelInputState& d, LowLevelInputState& s) {
    for (auto field :
         {&LowLevelInputState::a, &LowLevelInputState::b, &LowLevelInputState::x,
          &LowLevelInputState::y, &LowLevelInputState::leftTrigger,
          &LowLevelInputState::rightTrigger, &LowLevelInputState::leftBumper,
          &LowLevelInputState::rightBumper, &LowLevelInputState::leftStick,
          &LowLevelInputState::rightStick, &LowLevelInputState::dpadL, &LowLevelInputState::dpadR,
          &LowLevelInputState::dpadU, &LowLevelInputState::dpadD})
        CopyNonZero(d.*field, s.*field);
    CopyStick(d.analogStickL, s.analogStickL);
    CopyStick(d.analogStickR, s.analogStickR);
}

// Leaves the menu fields and hasError alone, which is why menu input gets through during the
// start-up hold.
void ClearGame(LowLevelInputState& s) {
    const LowLevelInputState idle;
    s.analogStickL = s.analogStickR = idle.analogStickL;
    s.a = s.b = s.x = s.y = 0;
    s.leftTrigger = s.rightTrigger = s.leftBumper = s.rightBumper = 0;
    s.leftStick = s.rightStick = 0;
    s.dpadL = s.dpadR = s.dpadU = s.dpadD = 0;
}

void MergeMenu(const LowLevelInputState& d, LowLevelInputState& s) {
    CopyNonZero(d.menuCancel, s.menuCancel);
    CopyNonZero(d.menuSubmit, s.menuSubmit);
    CopyNonZero(d.menuHorizontal, s.menuHorizontal);
    CopyNonZero(d.menuVertical, s.menuVertical);
    CopyNonZero(d.menuPause, s.menuPause);
}

// The game buttons of a merged state into their ButtonStates (the real or the developer set).
struct GameButtons {
    // Update fills this by position, so both of its initialiser lists must follow this order; a
    // swapped pair would still compile.
    GamePad::ButtonState *a, *b, *x, *y, *lt, *rt, *lb, *rb, *ls, *rs, *left, *right, *up, *down;
};

void StepGame(const GameButtons& o, const LowLevelInputState& c, const LowLevelInputState& p,
              const Clocks& k) {
    ButtonStep(*o.a, c.a, p.a, k);
    ButtonStep(*o.b, c.b, p.b, k);
    ButtonStep(*o.x, c.x, p.x, k);
    ButtonStep(*o.y, c.y, p.y, k);
    ButtonStep(*o.lt, c.leftTrigger, p.leftTrigger, k);
    ButtonStep(*o.rt, c.rightTrigger, p.rightTrigger, k);
    ButtonStep(*o.lb, c.leftBumper, p.leftBumper, k);
    ButtonStep(*o.rb, c.rightBumper, p.rightBumper, k);
    ButtonStep(*o.ls, c.leftStick, p.leftStick, k);
    ButtonStep(*o.rs, c.rightStick, p.rightStick, k);
    ButtonStep(*o.left, c.dpadL, p.dpadL, k);
    ButtonStep(*o.right, c.dpadR, p.dpadR, k);
    ButtonStep(*o.up, c.dpadU, p.dpadU, k);
    ButtonStep(*o.down, c.dpadD, p.dpadD, k);
}

// Reads hold, so the four buttons must be stepped first. With opposite buttons held, right beats
// left and down beats up.
engine::Vec2 DpadOf(const GamePad::ButtonState& left, const GamePad::ButtonState& right,
                    const GamePad::ButtonState& up, const GamePad::ButtonState& down) {
    engine::Vec2 d{0, 0};
    if (left.hold)
        d.x = -1;
    if (right.hold)
        d.x = 1;
    if (up.hold)
        d.y = 1;
    if (down.hold)
        d.y = -1;
    return d;
}

}  // namespace

// The reference is to live data that the next Update changes, so copy whatever must last longer
// than a frame.
const GamePad::Results& GamePad::results() {
    static const Results idle{};
    GamePadState* state = FindCurrentState<GamePadState>();
    return state ? state->results : idle;
}

bool GamePad::virtualGamepadEnabled() {
    GamePadState* state = FindCurrentState<GamePadState>();
    return state && state->virtualGamepadEnabled;
}

void GamePad::SetVirtualGamepadEnabled(bool enabled) {
    if (GamePadState* state = CurrentState<GamePadState>())
        state->virtualGamepadEnabled = enabled;
}

void GamePad::SetVibration(float a, float b) {
    GamePadState* state = CurrentState<GamePadState>();
    const engine::Time* time = CurrentTime();
    if (state == nullptr || time == nullptr)
        return;
    // The strengths and the time stamp go together: Update measures the timeout from this stamp,
    // so each new call extends the request.
    state->vibration = {a, b};
    state->vibrationTime = static_cast<float>(time->unscaledTime());
}

engine::Vec2 GamePad::vibration() {
    GamePadState* state = FindCurrentState<GamePadState>();
    return state ? state->vibration : engine::Vec2{0, 0};
}

float GamePad::vibrationTime() {
    GamePadState* state = FindCurrentState<GamePadState>();
    return state ? state->vibrationTime : -1;
}

// Takes ownership and initialises each device at once. Even an empty list counts as chosen, so
// calling this before Start keeps ChooseDevices from running.
void GamePad::SetDevices(std::vector<std::unique_ptr<IInputDevice>> devices) {
    m_Devices = std::move(devices);
    m_DevicesChosen = true;
    for (const auto& device : m_Devices)
        device->Initialize();
}

void GamePad::ChooseDevices() {
    engine::Engine& e = engine::Engine::Current();
    std::vector<std::unique_ptr<IInputDevice>> devices;
    const int platform = PlatformUtility::platform();
    switch (platform) {
        case 0:
        case 1:
        case 2:
        case 13:
        case 16:
        case 17:
            devices.push_back(std::make_unique<KeyboardInput>(e.input()));
            devices.push_back(std::make_unique<Xbox360Input>(e.input()));
            break;
        case 7:
            devices.push_back(std::make_unique<KeyboardInput>(e.input()));
            // Here the pad device depends on a matching joystick name, checked once at start, and
            // each match adds a device.
            for (const std::string& name : e.input().joystickNames())
                if (ContainsIgnoringCase(name, "XBOX 360"))
                    devices.push_back(std::make_unique<Xbox360Input>(e.input()));
            break;
        case 11:
            devices.push_back(std::make_unique<AndroidInput>(e.input()));
            break;
        default:
            break;
    }
    SetDevices(std::move(devices));
}

void GamePad::Start() {
    if (!m_DevicesChosen)
        ChooseDevices();
}

void GamePad::Update() {
    engine::Engine& e = engine::Engine::Current();
    GamePadState& shared = e.Service<GamePadState>();
    const engine::Time& time = e.time();
    const Clocks clocks{static_cast<float>(time.time()), static_cast<float>(time.unscaledTime()),
                        time.unscaledDeltaTime()};

    // Counts frames with a positive time scale and starts over when it drops to 0. The cap of 16
    // stops endless growth yet stays above k_StartupFrames, so the test in the loop first passes
    // on the ninth frame and then stays true.
    m_NonZeroTimeFrameCount =
        TimeManager::timeScale() <= 0 ? 0 : std::min(m_NonZeroTimeFrameCount + 1, 16);
    // The copies must be taken before clearing, or the edge tests would have no earlier frame to
    // compare with.
    m_PrevState = m_State;
    m_State.Clear();
    m_DebugPrevState = m_DebugState;
    m_DebugState.Clear();

    // A request made at 5.0 s is dropped by the first update later than 5.2 s.
    if (clocks.unscaled > shared.vibrationTime + k_VibrationTimeout) {
        shared.vibration = {0, 0};
        shared.vibrationTime = -1;
    }

    for (const auto& device : m_Devices) {
        // All devices share this one state, so each must clear it before filling it, or one
        // device's values would leak into the next.
        device->Update(m_DeviceState);
        // A failed device adds nothing to the merge and gets no vibration call this frame, but the
        // others still count.
        if (m_DeviceState.hasError) {
            m_State.hasError = true;
            continue;
        }
        if (shared.vibrationTime > -1)
            device->SetVibration(shared.vibration.x, shared.vibration.y);
        // The developer state is merged without the frame count test, so it shows game buttons
        // during the start-up hold too.
        MergeMenu(m_DeviceState, m_DebugState);
        MergeGame(m_DeviceState, m_DebugState);
        MergeMenu(m_DeviceState, m_State);
        if (m_NonZeroTimeFrameCount > k_StartupFrames)
            MergeGame(m_DeviceState, m_State);
        else
            ClearGame(m_State);
    }

    Results& r = shared.results;
    const float h = m_State.menuHorizontal;
    const float v = m_State.menuVertical;
    r.menuAnalogStick = {h, v};
    DirectionStep(r.menuLeft, h, m_PrevState.menuHorizontal, -1, clocks);
    DirectionStep(r.menuRight, h, m_PrevState.menuHorizontal, 1, clocks);
    DirectionStep(r.menuUp, v, m_PrevState.menuVertical, 1, clocks);
    DirectionStep(r.menuDown, v, m_PrevState.menuVertical, -1, clocks);

    ButtonStep(r.menuSubmit, m_State.menuSubmit, m_PrevState.menuSubmit, clocks);
    ButtonStep(r.menuCancel, m_State.menuCancel, m_PrevState.menuCancel, clocks);
    ButtonStep(r.menuPause, m_State.menuPause, m_PrevState.menuPause, clocks);

    r.debugAnalogStickL = m_DebugState.analogStickL;
    r.debugAnalogStickR = m_DebugState.analogStickR;
    StepGame({&r.debugA, &r.debugB, &r.debugX, &r.debugY, &r.debugLt, &r.debugRt, &r.debugLb,
              &r.debugRb, &r.debugLs, &r.debugRs, &r.debugDpadLeft, &r.debugDpadRight,
              &r.debugDpadUp, &r.debugDpadDown},
             m_DebugState, m_DebugPrevState, clocks);
    r.debugDpad = DpadOf(r.debugDpadLeft, r.debugDpadRight, r.debugDpadUp, r.debugDpadDown);

    r.analogStickL = m_State.analogStickL;
    r.analogStickR = m_State.analogStickR;
    StepGame({&r.a, &r.b, &r.x, &r.y, &r.lt, &r.rt, &r.lb, &r.rb, &r.ls, &r.rs, &r.dpadLeft,
              &r.dpadRight, &r.dpadUp, &r.dpadDown},
             m_State, m_PrevState, clocks);
    r.dpad = DpadOf(r.dpadLeft, r.dpadRight, r.dpadUp, r.dpadDown);

    // A light tilt of 0.2 already counts, although a menu direction needs more than 0.5. The
    // analog sticks and the stick presses do not count.
    r.anyInput = glm::length(r.menuAnalogStick) > 0.1f;
    for (const ButtonState* s :
         {&r.menuSubmit, &r.menuCancel, &r.menuPause, &r.a, &r.b, &r.x, &r.y, &r.lt, &r.rt, &r.lb,
          &r.rb, &r.dpadLeft, &r.dpadRight, &r.dpadUp, &r.dpadDown})
        r.anyInput = r.anyInput || s->hold;
}

}  // namespace framework
