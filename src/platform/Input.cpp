#include "platform/Input.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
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
    return i < std::size(kKeyNames) ? kKeyNames[i] : "none";
}

std::optional<Key> KeyFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "back")
        lower = "escape";
    if (lower == "enter")
        lower = "return";
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == lower)
            return static_cast<Key>(i);
    return std::nullopt;
}

bool Input::anyKeyDown() const {
    return std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; }) || mouseDown_;
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

void Input::SetScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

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

void Input::Reset() {
    *this = Input{};
}

void Input::BeginFrame(float deltaTime, const std::vector<InputEvent>& events,
                       std::vector<AppEvent>& appEvents) {
    pressed_.fill(false);
    released_.fill(false);
    mouseDown_ = mouseUp_ = false;

    // Touches that ended last frame are gone; the others carry on as stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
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
    pendingUps_.clear();

    for (const InputEvent& e : events) {
        if (const auto* d = std::get_if<PointerDown>(&e)) {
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
            if (m->finger == 0)
                mousePosition_ = p;
            for (Touch& t : touches_)
                if (t.fingerId == m->finger && t.phase != TouchPhase::Ended) {
                    t.deltaPosition += p - t.position;
                    t.position = p;
                    if (t.phase != TouchPhase::Began)
                        t.phase = TouchPhase::Moved;
                }
        } else if (const auto* u = std::get_if<PointerUp>(&e)) {
            const Vec2 p = WindowToTouch(u->position);
            if (u->finger == 0) {
                mousePosition_ = p;
                if (mouseHeld_)
                    mouseUp_ = true;
                mouseHeld_ = false;
            }
            for (Touch& t : touches_)
                if (t.fingerId == u->finger) {
                    t.deltaPosition += p - t.position;
                    t.position = p;
                    if (t.phase == TouchPhase::Began)
                        pendingUps_.push_back(u->finger);
                    else
                        t.phase = TouchPhase::Ended;
                }
        } else if (const auto* k = std::get_if<KeyDown>(&e)) {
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
        }
    }
}

}  // namespace engine
