/*
 * Looks through the parsed script actions in order and words a refusal for the first one over a
 * limit, which Run then reports before the game starts.
 */
#include "app/ScriptLimits.h"

namespace app {

std::string CheckScriptLimits(std::span<const engine::ScriptAction> actions) {
    using Kind = engine::ScriptAction::Kind;
    for (const engine::ScriptAction& a : actions) {
        const std::string line = "line " + std::to_string(a.line) + ": ";
        const bool timed = a.kind == Kind::Wait || a.kind == Kind::Hold || a.kind == Kind::Drag;
        // Exactly a day still passes; only more is refused. Seconds are compared just for the
        // three timed kinds.
        if (timed && a.seconds > kLongestScriptSeconds)
            return line + "a time of more than a day (" +
                   std::to_string(static_cast<long long>(kLongestScriptSeconds)) +
                   " seconds) is refused";
        if (a.kind == Kind::Frames && a.frames > kMostScriptFrames)
            return line + "more than " + std::to_string(kMostScriptFrames) + " frames are refused";
    }
    return {};
}

}  // namespace app
