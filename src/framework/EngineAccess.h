#pragma once

// The framework's one way to the running engine (engine::Engine::Current()), with neutral
// fallbacks where a pure framework service can work without one (tests of the pure parts,
// tools).

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace engine {
class Engine;
class ObjectLoader;
class World;
class SceneManager;
}  // namespace engine

namespace framework {

// The running engine, or null.
engine::Engine* CurrentEngine();
// The running engine's device, or null without one.
const engine::Device* CurrentDevice();
// The running engine's time, or null without one.
engine::Time* CurrentTime();
// The running engine's preferences; without an engine a process-wide in-memory store (never
// written to disk).
engine::Preferences& CurrentPreferences();
// The running engine's random source; without an engine a process-wide one.
engine::Random& CurrentRandom();
// The running engine's world. Raises std::logic_error without a running engine.
engine::World& CurrentWorld();
// The running engine's template loader and scene manager, or null.
engine::ObjectLoader* CurrentLoader();
engine::SceneManager* CurrentScenes();

}  // namespace framework
