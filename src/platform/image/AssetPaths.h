#pragma once

// The path rules of the game data live with the engine's core.
#include "platform/DataPaths.h"
