/*
 * Turns a line-based text script into pointer, key and app events. ParseScript checks the whole
 * text up front and yields one action per non-blank, non-comment line, or no actions and an error
 * naming the first bad line. ScriptInput then plays the list: Poll marks when the current action
 * began and hands it to Run, which returns false while the action must stay current. next_,
 * active_, the start time and frame, and step_ carry this state between calls, so Poll has to be
 * called repeatedly with advancing time and frame values.
 */
#include "platform/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

// Splits on spaces, tabs and carriage returns, so text with CRLF line ends parses like text with
// LF. The views point into the caller's text and must not outlive it. Runs of separators produce
// no empty words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i)
            words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// Accepts a word only if from_chars consumes all of it, so "1.5x" fails. The isfinite test is
// needed because from_chars also reads "inf" and "nan", and a NaN would slip past the callers' "<
// 0" checks.
bool Number(std::string_view w, float& out) {
    if (w.empty())
        return false;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc{} && p == w.data() + w.size() && std::isfinite(out);
}

// As with Number, the whole word must be used: "3.0" is rejected because parsing stops at the dot,
// and a value too large for int fails through ec.
bool Integer(std::string_view w, int& out) {
    if (w.empty())
        return false;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc{} && p == w.data() + w.size();
}

constexpr float kSwipeDistance = 220.0f;
constexpr float kSwipeSeconds = 0.12f;

}  // namespace

// Parses all lines or none: the first error clears the actions collected so far. Line numbers
// start at 1 and count blank and comment lines too, so they match what an editor shows.
ScriptParseResult ParseScript(std::string_view text) {
    ScriptParseResult result;
    int lineNo = 0;
    std::size_t pos = 0;
    // The loop also runs with pos equal to the size, so empty text or text ending in a newline
    // gives one last empty line, which is skipped below.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const auto w = Words(line);
        // Words returns no empty views, so front() has a character to read. A '#' counts as a
        // comment only at the start of the first word: in "wait 1 # note" the extra words fail the
        // argument count.
        if (w.empty() || w[0].front() == '#') {
            if (end == text.size())
                break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            result.actions.clear();
            result.error = "line " + std::to_string(lineNo) + ": " + why;
            return result;
        };
        // Counts arguments without the command word. It has to come first in each condition,
        // because the short-circuit keeps the later w[i] reads inside the vector.
        auto want = [&](std::size_t n) { return w.size() == n + 1; };
        ScriptAction a;
        a.line = lineNo;
        const std::string_view cmd = w[0];
        auto point = [&](std::size_t i, Vec2& p) {
            return Number(w[i], p.x) && Number(w[i + 1], p.y);
        };
        if (cmd == "wait") {
            a.kind = ScriptAction::Kind::Wait;
            if (!want(1) || !Number(w[1], a.seconds) || a.seconds < 0)
                return fail("usage: wait SECONDS");
        } else if (cmd == "frames") {
            a.kind = ScriptAction::Kind::Frames;
            if (!want(1) || !Integer(w[1], a.frames) || a.frames < 0)
                return fail("usage: frames N");
        } else if (cmd == "tap") {
            a.kind = ScriptAction::Kind::Tap;
            if (!want(2) || !point(1, a.from))
                return fail("usage: tap X Y");
        } else if (cmd == "hold") {
            a.kind = ScriptAction::Kind::Hold;
            if (!want(3) || !point(1, a.from) || !Number(w[3], a.seconds) || a.seconds < 0)
                return fail("usage: hold X Y SECONDS");
        } else if (cmd == "drag") {
            a.kind = ScriptAction::Kind::Drag;
            if (!want(5) || !point(1, a.from) || !point(3, a.to) || !Number(w[5], a.seconds) ||
                a.seconds < 0)
                return fail("usage: drag X1 Y1 X2 Y2 SECONDS");
        } else if (cmd == "swipe") {
            a.kind = ScriptAction::Kind::Swipe;
            if (!want(3) || !point(1, a.from))
                return fail("usage: swipe X Y up|down|left|right");
            // Y grows downwards, so "up" subtracts from it. For example "swipe 100 400 up" ends at
            // (100, 180) and, from here on, plays like a drag of 0.12 seconds.
            Vec2 d;
            if (w[3] == "up")
                d = {0, -kSwipeDistance};
            else if (w[3] == "down")
                d = {0, kSwipeDistance};
            else if (w[3] == "left")
                d = {-kSwipeDistance, 0};
            else if (w[3] == "right")
                d = {kSwipeDistance, 0};
            else
                return fail("unknown swipe direction '" + std::string(w[3]) + "'");
            a.to = a.from + d;
            a.seconds = kSwipeSeconds;
        } else if (cmd == "down" || cmd == "move") {
            // Both commands take the same arguments and differ only in the event that Run sends.
            a.kind = cmd == "down" ? ScriptAction::Kind::Down : ScriptAction::Kind::Move;
            if (!want(3) || !Integer(w[1], a.finger) || a.finger < 0 || !point(2, a.from))
                return fail("usage: " + std::string(cmd) + " FINGER X Y");
        } else if (cmd == "up") {
            a.kind = ScriptAction::Kind::Up;
            if (!want(1) || !Integer(w[1], a.finger) || a.finger < 0)
                return fail("usage: up FINGER");
        } else if (cmd == "key") {
            a.kind = ScriptAction::Kind::Key;
            static constexpr std::string_view kAllowed[] = {"escape", "menu",  "space", "return",
                                                            "left",   "right", "up",    "down"};
            // With a wrong argument count the loop is skipped and allowed stays false, so one
            // message covers both mistakes.
            bool allowed = false;
            if (want(1))
                for (auto k : kAllowed)
                    allowed |= (k == w[1]);
            if (!allowed)
                return fail("usage: key escape|menu|space|return|left|right|up|down");
            // The result is dereferenced without a test of its own, relying on the check above. A
            // word added to kAllowed must therefore also be known to KeyFromName.
            a.key = *KeyFromName(w[1]);
        } else if (cmd == "pause" || cmd == "resume" || cmd == "focus-lost" || cmd == "quit") {
            if (!want(0))
                return fail("'" + std::string(cmd) + "' takes no arguments");
            a.kind = cmd == "pause"    ? ScriptAction::Kind::Pause
                     : cmd == "resume" ? ScriptAction::Kind::Resume
                     : cmd == "quit"   ? ScriptAction::Kind::Quit
                                       : ScriptAction::Kind::FocusLost;
        } else if (cmd == "screenshot") {
            a.kind = ScriptAction::Kind::Screenshot;
            if (!want(1))
                return fail("usage: screenshot NAME");
            a.name = std::string(w[1]);
            // A name, not a path: it is written into the screenshot folder.
            if (a.name.find('/') != std::string::npos || a.name.find('\\') != std::string::npos ||
                a.name == "." || a.name == "..")
                return fail("screenshot NAME must be a plain file name");
        } else {
            return fail("unknown command '" + std::string(cmd) + "'");
        }
        result.actions.push_back(std::move(a));
        if (end == text.size())
            break;
    }
    return result;
}

ScriptInput::ScriptInput(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

// The guard caps one call at 10000 completed actions; the rest continue at the next Poll. An
// action that follows a timed one starts at the time of the Poll that ended it: if "wait 0.5" is
// seen to be over after 0.51 seconds, the next action counts from 0.51.
void ScriptInput::Poll(double time, std::int64_t frame, std::vector<InputEvent>& out) {
    // Instant actions run back to back within a frame; timed ones hold the queue.
    for (int guard = 0; guard < 10000 && next_ < actions_.size(); ++guard) {
        const ScriptAction& a = actions_[next_];
        // Start values are taken once per action. step_ must return to 0 here, or a tap after
        // another tap would skip its press.
        if (!active_) {
            active_ = true;
            startTime_ = time;
            startFrame_ = frame;
            step_ = 0;
        }
        if (!Run(a, time, frame, out))
            return;
        active_ = false;
        ++next_;
    }
}

// Actions with a press and a release use step_ to send the press on the first call and return
// false, which ends the Poll. The release therefore comes in a later Poll, even for a duration of
// zero.
bool ScriptInput::Run(const ScriptAction& a, double time, std::int64_t frame,
                      std::vector<InputEvent>& out) {
    using K = ScriptAction::Kind;
    const double elapsed = time - startTime_;
    const std::int64_t frames = frame - startFrame_;
    switch (a.kind) {
        case K::Wait:
            // The small tolerance keeps a rounding error in the subtraction from costing one more
            // frame.
            return elapsed + 1e-9 >= a.seconds;
        case K::Frames:
            // "frames 3" begun at frame 10 is over at frame 13; "frames 0" is over at once.
            return frames >= a.frames;
        case K::Tap:
            if (step_ == 0) {
                out.push_back(PointerDown{0, a.from});
                step_ = 1;
                return false;
            }
            // Polling again with the same frame number does not release the tap; the frame has to
            // advance first.
            if (frames < 1)
                return false;
            out.push_back(PointerUp{0, a.from});
            return true;
        case K::Hold:
            if (step_ == 0) {
                out.push_back(PointerDown{0, a.from});
                step_ = 1;
                return false;
            }
            if (elapsed + 1e-9 < a.seconds)
                return false;
            out.push_back(PointerUp{0, a.from});
            return true;
        case K::Drag:
        case K::Swipe: {
            if (step_ == 0) {
                out.push_back(PointerDown{0, a.from});
                step_ = 1;
                return false;
            }
            // Progress is capped at 1, and a duration of zero goes straight to 1 instead of
            // dividing by it. Dragging from x 100 to x 300 in 0.5 seconds gives f = 0.5 and x =
            // 200 after 0.25 seconds.
            const float f =
                a.seconds > 0 ? static_cast<float>(std::min(1.0, elapsed / a.seconds)) : 1.0f;
            const Vec2 p = a.from + (a.to - a.from) * f;
            // The move is sent before the release, so the pointer has already travelled to the end
            // point when it goes up.
            out.push_back(PointerMove{0, p});
            if (f < 1.0f)
                return false;
            out.push_back(PointerUp{0, a.to});
            return true;
        }
        case K::Down:
        case K::Move: {
            if (a.kind == K::Down)
                out.push_back(PointerDown{a.finger, a.from});
            else
                out.push_back(PointerMove{a.finger, a.from});
            // Removing the old entry first keeps one position per finger, which Up looks up later
            // because its script line has no coordinates.
            std::erase_if(fingers_, [&](const auto& f) { return f.first == a.finger; });
            fingers_.emplace_back(a.finger, a.from);
            return true;
        }
        case K::Up: {
            // A finger with no recorded down or move is released at (0, 0).
            Vec2 at{0, 0};
            for (const auto& f : fingers_)
                if (f.first == a.finger)
                    at = f.second;
            out.push_back(PointerUp{a.finger, at});
            return true;
        }
        case K::Key:
            if (step_ == 0) {
                out.push_back(KeyDown{a.key});
                step_ = 1;
                return false;
            }
            out.push_back(KeyUp{a.key});
            return true;
        case K::Pause:
            out.push_back(AppEvent::Pause);
            return true;
        case K::Resume:
            out.push_back(AppEvent::Resume);
            return true;
        case K::FocusLost:
            out.push_back(AppEvent::FocusLost);
            return true;
        case K::Quit:
            out.push_back(AppEvent::Quit);
            return true;
        case K::Screenshot:
            // Without a handler the action still counts as done, so the script goes on.
            if (screenshot_)
                screenshot_(a.name);
            return true;
    }
    return true;
}

}  // namespace engine
