// The application (src/app/): main(), the command line, the backend choice (a window or
// headless), the registration of every folder's components and the frame loop. It sits above
// everything and holds no game rules.
#pragma once

#include "app/Options.h"

namespace engine {
class ComponentRegistry;
}

namespace app {

enum ExitCode { kExitOk = 0, kExitBadArguments = 2, kExitMissingData = 3, kExitNotSaved = 4 };

// Runs the game with these options; returns the process exit status.
int Run(const Options& options);

// Everything the scenes may name: the game's components and those of the framework.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace app
