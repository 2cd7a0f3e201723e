#pragma once

#include <span>
#include <string>

#include "platform/Script.h"

namespace app {

// Script lines that would keep a run going for longer than anybody waits for it: a wait (or a
// hold or drag) over a day, or a frame count over 10^9.
inline constexpr float kLongestScriptSeconds = 86400.0f;
inline constexpr long long kMostScriptFrames = 1000000000LL;

// "line 3: ..." for the first action over a limit; empty when every action is within them.
std::string CheckScriptLimits(std::span<const engine::ScriptAction> actions);

}  // namespace app
