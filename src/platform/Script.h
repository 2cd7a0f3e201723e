#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backends.h"
#include "platform/Input.h"

namespace engine {

// One line of an input script (see the README for the language).
struct ScriptAction {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Hold,
        Drag,
        Swipe,
        Down,
        Move,
        Up,
        Key,
        Pause,
        Resume,
        FocusLost,
        Quit,
        Screenshot
    };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0;
    int frames = 0;
    int finger = 0;
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    Key key = Key::None;
    std::string name;
};

struct ScriptParseResult {
    std::vector<ScriptAction> actions;
    std::string error;  // "line 3: unknown command 'jump'" when parsing failed
    bool ok() const { return error.empty(); }
};

ScriptParseResult ParseScript(std::string_view text);

// Plays a script as input, one action after another across frames. Window coordinates (origin
// top left) as in a screenshot.
class ScriptInput final : public InputSource {
  public:
    explicit ScriptInput(std::vector<ScriptAction> actions);
    void Poll(double time, std::int64_t frame, std::vector<InputEvent>& out) override;
    bool finished() const override { return next_ >= actions_.size() && !active_; }
    // Called for "screenshot NAME".
    void SetScreenshotHandler(std::function<void(const std::string&)> handler) {
        screenshot_ = std::move(handler);
    }

  private:
    // Runs the current action; true when it is done and the next may start this frame.
    bool Run(const ScriptAction& a, double time, std::int64_t frame, std::vector<InputEvent>& out);

    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    bool active_ = false;
    double startTime_ = 0;
    std::int64_t startFrame_ = 0;
    int step_ = 0;
    std::vector<std::pair<int, Vec2>> fingers_;  // last position of each scripted finger
    std::function<void(const std::string&)> screenshot_;
};

}  // namespace engine
