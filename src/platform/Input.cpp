/*
 * Turns each frame's backend events into state that can be queried until the next frame.
 * BeginFrame clears the one-frame flags, ages the touches and then applies the events in order;
 * the const queries just read the result. Finger 0 doubles as the mouse, so its pointer events
 * update both the touch list and the mouse fields. Two queues, pendingUps_ and heldPointerEvents_,
 * carry work into the next frame so that quick taps still pass through separate phases. Named axes
 * and buttons combine the keyboard with the first connected gamepad.
 */
#include "platform/Input.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Indexed by the numeric value of Key, so the entries must stay in the enum's order. The assertion
// below checks the count but not the order.
constexpr std::string_view kKeyNames[] = {
    "none", "escape", "menu", "space", "return", "backspace", "tab", "left", "right", "up",
    "down", "f11",    "0",    "1",     "2",      "3",         "4",   "5",    "6",     "7",
    "8",    "9",      "a",    "b",     "c",      "d",         "e",   "f",    "g",     "h",
    "i",    "j",      "k",    "l",     "m",      "n",         "o",   "p",    "q",     "r",
    "s",    "t",      "u",    "v",     "w",      "x",         "y",   "z"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // A value past the table, such as Key::Count, reads as "none" instead of indexing out of
    // bounds.
    return i < std::size(kKeyNames) ? kKeyNames[i] : "none";
}

// Matches regardless of case and accepts two aliases: "Back" is lowered to "back", becomes
// "escape" and yields Key::Escape.
std::optional<Key> KeyFromName(std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "back")
        lower = "escape";
    if (lower == "enter")
        lower = "return";
    // Starts at 1 so that "none" gives nullopt and not Key::None.
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == lower)
            return static_cast<Key>(i);
    return std::nullopt;
}

// True in the frame of a press, not while a key is merely held. Gamepad buttons don't count.
bool Input::anyKeyDown() const {
    return std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; }) || mouseDown_;
}

// The pointer refers into touches_, so it is good until the list next grows or shrinks. Null when
// the finger has no touch.
const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

void Input::SetScreenSize(int width, int height) {
    // At least one pixel each way, so a zero or negative size is stored as 1. The height is what
    // WindowToTouch flips y against.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Finds the finger's touch or appends a new one in phase Began, and tells the caller which through
// `created`. The reference is lost when touches_ next grows, so use it before adding another.
Touch& Input::TouchFor(int finger, Vec2 touchPos, bool& created) {
    for (Touch& t : touches_)
        if (t.fingerId == finger) {
            created = false;
            return t;
        }
    created = true;
    Touch t;
    t.fingerId = finger;
    t.position = t.startPosition = touchPos;
    t.phase = TouchPhase::Began;
    touches_.push_back(t);
    return touches_.back();
}

// Drops queued events and rumble strengths too, and puts the screen size back to its 1280 by 720
// default.
void Input::Reset() {
    *this = Input{};
}

// The order matters: clear last frame's edges, age the touches, finish the pending lifts, then
// apply held events before new ones. Queries made before this call still see the previous frame.
void Input::BeginFrame(float deltaTime, const std::vector<InputEvent>& events,
                       std::vector<AppEvent>& appEvents) {
    pressed_.fill(false);
    released_.fill(false);
    mouseDown_ = mouseUp_ = false;
    pointerDelta_ = {0, 0};
    scrollDelta_ = {0, 0};
    for (auto& p : pads_) {
        p.pressed.fill(false);
        p.released.fill(false);
    }

    // Touches that ended last frame are gone; the others carry on as stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Stationary is the starting assumption; a move or lift later in this call overrides it.
    // Duration grows here, before new touches are added, so a touch reads 0 in the frame it
    // begins.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        t.duration += deltaTime;
    }
    // A finger that went down and up within one frame is reported down first, up now.
    for (int finger : pendingUps_)
        for (Touch& t : touches_)
            if (t.fingerId == finger)
                t.phase = TouchPhase::Ended;
    // True if the finger's lift is already part of this frame, either queued because it also went
    // down in this frame or already shown as Ended. Another down must then wait, as one touch
    // can't show both.
    const auto liftedThisFrame = [this](int finger) {
        if (std::find(pendingUps_.begin(), pendingUps_.end(), finger) != pendingUps_.end())
            return true;
        const Touch* t = FindTouch(finger);
        return t && t->phase == TouchPhase::Ended;
    };
    // Emptied after last frame's lifts were applied and before the events run, so what the lambda
    // finds here was added in this frame.
    pendingUps_.clear();

    // Held events are older, so they go in front of the new ones. The clear guarantees an empty
    // queue after the move, which the check in the loop relies on.
    std::vector<InputEvent> ordered = std::move(heldPointerEvents_);
    heldPointerEvents_.clear();
    ordered.insert(ordered.end(), events.begin(), events.end());
    for (const InputEvent& e : ordered) {
        const bool pointer = std::holds_alternative<PointerDown>(e) ||
                             std::holds_alternative<PointerMove>(e) ||
                             std::holds_alternative<PointerUp>(e);
        // Once one down is held, the later pointer events of all fingers wait with it. Keys, pads
        // and other events are still applied at once.
        if (pointer && !heldPointerEvents_.empty()) {
            heldPointerEvents_.push_back(e);  // keeps the order behind a held down
            continue;
        }
        if (const auto* d = std::get_if<PointerDown>(&e)) {
            // Down, up, down of one finger in frame 1 shows Began in frame 1. Frame 2 shows Ended
            // and holds the second down again, and frame 3 removes the old touch and reports the
            // new Began.
            if (liftedThisFrame(d->finger)) {
                heldPointerEvents_.push_back(e);
                continue;
            }
            const Vec2 p = WindowToTouch(d->position);
            bool created = false;
            Touch& t = TouchFor(d->finger, p, created);
            if (!created) {  // a down without an up: start over
                t = Touch{};
                t.fingerId = d->finger;
                t.position = t.startPosition = p;
            }
            t.phase = TouchPhase::Began;
            if (d->finger == 0) {
                mouseHeld_ = mouseDown_ = true;
                mousePosition_ = p;
            }
        } else if (const auto* m = std::get_if<PointerMove>(&e)) {
            const Vec2 p = WindowToTouch(m->position);
            if (m->finger == 0) {
                // Adds up over several moves in a frame. Downs and ups set mousePosition_ without
                // adding to the delta, so a finger landing elsewhere doesn't register as movement.
                pointerDelta_ += p - mousePosition_;
                mousePosition_ = p;
            }
            for (Touch& t : touches_)
                if (t.fingerId == m->finger && t.phase != TouchPhase::Ended) {
                    // Summed like the pointer delta: moves of 3 and 4 pixels in one frame give 7.
                    t.deltaPosition += p - t.position;
                    t.position = p;
                    // A touch that begins and moves in the same frame stays Began, so its start
                    // isn't hidden; the delta still carries the movement.
                    if (t.phase != TouchPhase::Began)
                        t.phase = TouchPhase::Moved;
                }
        } else if (const auto* u = std::get_if<PointerUp>(&e)) {
            const Vec2 p = WindowToTouch(u->position);
            if (u->finger == 0) {
                mousePosition_ = p;
                // An up with no button held raises no edge. For a tap within one frame both
                // mouseDown_ and mouseUp_ are set at once, while the touch spreads its phases over
                // two frames.
                if (mouseHeld_)
                    mouseUp_ = true;
                mouseHeld_ = false;
            }
            for (Touch& t : touches_)
                if (t.fingerId == u->finger) {
                    t.deltaPosition += p - t.position;
                    t.position = p;
                    // Ending the touch now would overwrite Began before it could be read, so the
                    // lift is queued and the next BeginFrame sets Ended.
                    if (t.phase == TouchPhase::Began)
                        pendingUps_.push_back(u->finger);
                    else
                        t.phase = TouchPhase::Ended;
                }
        } else if (const auto* k = std::get_if<KeyDown>(&e)) {
            // Repeated downs of a held key raise no new press. Key values index the arrays
            // directly and must be below Key::Count.
            if (!held_[Index(k->key)])
                pressed_[Index(k->key)] = true;
            held_[Index(k->key)] = true;
        } else if (const auto* k2 = std::get_if<KeyUp>(&e)) {
            if (held_[Index(k2->key)])
                released_[Index(k2->key)] = true;
            held_[Index(k2->key)] = false;
        } else if (const auto* a = std::get_if<Accelerometer>(&e)) {
            acceleration_ = a->value;
        } else if (const auto* r = std::get_if<Resized>(&e)) {
            SetScreenSize(r->width, r->height);
        } else if (const auto* app = std::get_if<AppEvent>(&e)) {
            appEvents.push_back(*app);
        } else if (const auto* w = std::get_if<Scrolled>(&e)) {
            scrollDelta_ += w->delta;
        } else if (const auto* c = std::get_if<GamepadConnected>(&e)) {
            if (c->pad >= 0 && c->pad < kMaxGamepads) {
                GamepadState& pad = pads_[static_cast<std::size_t>(c->pad)];
                // Starts from a blank state so that nothing from a pad used earlier in this slot
                // carries over. Disconnecting blanks it as well, so buttons held at that moment
                // give no released edge.
                pad = GamepadState{};
                pad.connected = true;
                pad.name = c->name;
            }
        } else if (const auto* dc = std::get_if<GamepadDisconnected>(&e)) {
            if (dc->pad >= 0 && dc->pad < kMaxGamepads)
                pads_[static_cast<std::size_t>(dc->pad)] = GamepadState{};
        } else if (const auto* ax = std::get_if<GamepadAxis>(&e)) {
            if (ax->pad >= 0 && ax->pad < kMaxGamepads && ax->axis >= 0 &&
                ax->axis < GamepadState::kAxes)
                pads_[static_cast<std::size_t>(ax->pad)].axes[static_cast<std::size_t>(ax->axis)] =
                    std::clamp(ax->value, -1.0f, 1.0f);
        } else if (const auto* bt = std::get_if<GamepadButton>(&e)) {
            if (bt->pad >= 0 && bt->pad < kMaxGamepads && bt->button >= 0 &&
                bt->button < GamepadState::kButtons) {
                GamepadState& pad = pads_[static_cast<std::size_t>(bt->pad)];
                const auto b = static_cast<std::size_t>(bt->button);
                // Edges come from comparing with the stored state, which is why `buttons` is
                // updated last.
                if (bt->down && !pad.buttons[b])
                    pad.pressed[b] = true;
                if (!bt->down && pad.buttons[b])
                    pad.released[b] = true;
                pad.buttons[b] = bt->down;
            }
        }
    }
}

}  // namespace engine

namespace engine {

// An index outside the slots gives a shared, disconnected pad, so the returned reference is valid
// for any argument.
const GamepadState& Input::gamepad(int pad) const {
    static const GamepadState kNone{};
    return pad >= 0 && pad < kMaxGamepads ? pads_[static_cast<std::size_t>(pad)] : kNone;
}

std::vector<std::string> Input::joystickNames() const {
    std::vector<std::string> names;
    for (const auto& p : pads_)
        names.push_back(p.connected ? p.name : std::string());
    // Trims empty names at the end but keeps gaps: with pads in slots 0 and 2, the result has
    // three entries and the middle one is empty.
    while (!names.empty() && names.back().empty())
        names.pop_back();
    return names;
}

namespace {
// A small decimal after `prefix`, or -1.
int NumberAfter(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix)
        return -1;
    const std::string_view rest = name.substr(prefix.size());
    // Three digits at most, so the result can't exceed 999 or overflow.
    if (rest.empty() || rest.size() > 3)
        return -1;
    int n = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}
// "joystick axis x" -> 0, "y" -> 1, "joystick axis N" -> N - 1 (names count from 1); -1 if none.
int AxisIndex(std::string_view name) {
    if (name == "joystick axis x")
        return 0;
    if (name == "joystick axis y")
        return 1;
    const int n = NumberAfter(name, "joystick axis ");
    // Numbers 1 and 2 are refused, since those axes go by x and y. "joystick axis 3" gives 2, 12
    // gives 11, and 13 is past the last axis.
    return n < 3 || n - 1 >= GamepadState::kAxes ? -1 : n - 1;
}
// Buttons count from 0, unlike axes: 19 is the last valid number. The -1 for a name that doesn't
// match passes straight through.
int ButtonIndex(std::string_view name) {
    const int n = NumberAfter(name, "joystick button ");
    return n >= GamepadState::kButtons ? -1 : n;
}
// The connected pad in the lowest slot, or null when there is none; the named axes and buttons
// read this pad alone.
const GamepadState* FirstPad(const std::array<GamepadState, Input::kMaxGamepads>& pads) {
    for (const auto& p : pads)
        if (p.connected)
            return &p;
    return nullptr;
}
}  // namespace

float Input::GetAxis(std::string_view name) const {
    const GamepadState* pad = FirstPad(pads_);
    // Does no range check on the axis, so callers pass fixed indices or one already checked by
    // AxisIndex.
    auto stick = [&](int axis) { return pad ? pad->axes[static_cast<std::size_t>(axis)] : 0.0f; };
    auto keys = [&](Key minus1, Key minus2, Key plus1, Key plus2) {
        float v = 0;
        if (GetKey(minus1) || GetKey(minus2))
            v -= 1;
        if (GetKey(plus1) || GetKey(plus2))
            v += 1;
        return v;
    };
    if (name == "Horizontal") {
        const float k = keys(Key::Left, Key::A, Key::Right, Key::D);
        // Keys win over the pad, but opposite keys cancel to 0 and let the pad through. Left stick
        // and dpad are added, so 0.6 and 1 give 1.6, clamped to 1.
        return k != 0 ? k : std::clamp(stick(0) + stick(5), -1.0f, 1.0f);
    }
    if (name == "Vertical") {
        const float k = keys(Key::Down, Key::S, Key::Up, Key::W);
        // The stick's y grows downwards and the dpad's upwards, so just the stick is negated to
        // make up positive.
        return k != 0 ? k : std::clamp(-stick(1) + stick(6), -1.0f, 1.0f);
    }
    if (name == "Mouse X")
        return pointerDelta_.x;
    if (name == "Mouse Y")
        return pointerDelta_.y;
    if (const int a = AxisIndex(name); a >= 0)
        return stick(a);
    return 0;
}

namespace {
// One of the three button readings (held, pressed, released) by name.
template <class KeyTest, class PadTest>
bool NamedButton(std::string_view name, KeyTest key, PadTest padButton) {
    if (name == "Submit")
        return key(Key::Return) || key(Key::Space) || padButton(0);
    if (name == "Cancel")
        return key(Key::Escape) || padButton(1);
    if (const int b = ButtonIndex(name); b >= 0)
        return padButton(b);
    return false;
}
}  // namespace

bool Input::GetButton(std::string_view name) const {
    const GamepadState* pad = FirstPad(pads_);
    return NamedButton(
        name, [&](Key k) { return GetKey(k); },
        [&](int b) { return pad && pad->buttons[static_cast<std::size_t>(b)]; });
}

bool Input::GetButtonDown(std::string_view name) const {
    const GamepadState* pad = FirstPad(pads_);
    return NamedButton(
        name, [&](Key k) { return GetKeyDown(k); },
        [&](int b) { return pad && pad->pressed[static_cast<std::size_t>(b)]; });
}

// Sources are tested separately: releasing Space while Return is still held reports "Submit" as
// released, and GetButton still reports it held.
bool Input::GetButtonUp(std::string_view name) const {
    const GamepadState* pad = FirstPad(pads_);
    return NamedButton(
        name, [&](Key k) { return GetKeyUp(k); },
        [&](int b) { return pad && pad->released[static_cast<std::size_t>(b)]; });
}

// The strengths stay until they are set again or Reset is called; BeginFrame leaves them alone.
// Low is kept in x and high in y.
void Input::SetVibration(int pad, float low, float high) {
    if (pad >= 0 && pad < kMaxGamepads)
        vibration_[static_cast<std::size_t>(pad)] = {std::clamp(low, 0.0f, 1.0f),
                                                     std::clamp(high, 0.0f, 1.0f)};
}

Vec2 Input::vibration(int pad) const {
    return pad >= 0 && pad < kMaxGamepads ? vibration_[static_cast<std::size_t>(pad)] : Vec2{0, 0};
}

// Works on a copy, so this object keeps its touches. For finger 0 the button flags go, but the
// mouse position and movement stay, so "Mouse X" still reads the same.
Input Input::WithoutTouches(std::span<const int> fingers) const {
    Input copy = *this;
    for (int finger : fingers) {
        std::erase_if(copy.touches_, [finger](const Touch& t) { return t.fingerId == finger; });
        if (finger == 0)
            copy.mouseHeld_ = copy.mouseDown_ = copy.mouseUp_ = false;
    }
    return copy;
}

}  // namespace engine
