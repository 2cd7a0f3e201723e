#pragma once

// The framework's one way to the running engine (engine::Engine::Current()). What the framework
// remembers lives in the running engine too (EngineState.h); nothing is kept process-wide.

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
// The running engine's preferences. Raises std::logic_error without a running engine.
engine::Preferences& CurrentPreferences();
// The running engine's random source. Raises std::logic_error without a running engine.
engine::Random& CurrentRandom();
// The running engine's world. Raises std::logic_error without a running engine.
engine::World& CurrentWorld();
// The running engine's template loader and scene manager, or null.
engine::ObjectLoader* CurrentLoader();
engine::SceneManager* CurrentScenes();

}  // namespace framework
