#pragma once

// The message types of the framework. All are plain value types.

#include <string>
#include <vector>

#include "framework/messaging/Message.h"
#include "platform/Math.h"

namespace framework {

// The screen has faded to the transition and the old scene is about to go.
struct UnloadingSceneMessage : IMessage {};

// The intermediate scene "loading" is in place, just before the reset.
struct LoadingSceneMessage : IMessage {};

// ResetMessageSystemMessage is declared in Message.h: the bus itself reacts to it.

// The new scene and its additional scenes are loaded and memory has been cleaned.
struct LoadingSceneCompletedMessage : IMessage {};

// The game language was set to a different value.
struct LanguageChangedMessage : IMessage {};

// The cached platform changed to a different value; both are platform codes.
struct PlatformChangedMessage : IMessage {
    int platform = -1;
    int previous = -1;
};

// Sent by nobody; kept for receivers that name it.
struct ControllerStrapRequiredMessage : IMessage {};

namespace Dbg {

// A debug line for the on-screen debug HUD. `args` are the values for the "{0}" placeholders of
// `format`, already turned into text.
struct HudLogMessage : IMessage {
    std::string format;
    std::vector<std::string> args;
    engine::Color color = engine::Color::White();
};

}  // namespace Dbg

}  // namespace framework
