/*
 * Looks up the running engine anew on each call and hands out one of its services, caching no
 * engine pointer here. Without an engine the answer depends on the service: null for most, a local
 * substitute for preferences and random numbers, and an exception for the world.
 */
#include "framework/EngineAccess.h"

#include <stdexcept>

#include "platform/Engine.h"

namespace framework {

engine::Engine* CurrentEngine() {
    return engine::Engine::TryCurrent();
}

const engine::Device* CurrentDevice() {
    engine::Engine* e = CurrentEngine();
    return e ? &e->device() : nullptr;
}

engine::Time* CurrentTime() {
    engine::Engine* e = CurrentEngine();
    return e ? &e->time() : nullptr;
}

engine::Preferences& CurrentPreferences() {
    if (engine::Engine* e = CurrentEngine()) {
        return e->preferences();
    }
    // Built on the first call without an engine; values stored here are not carried into an engine
    // that starts later.
    static engine::Preferences fallback;
    return fallback;
}

engine::Random& CurrentRandom() {
    if (engine::Engine* e = CurrentEngine()) {
        return e->random();
    }
    static engine::Random fallback;
    return fallback;
}

engine::World& CurrentWorld() {
    if (engine::Engine* e = CurrentEngine()) {
        return e->world();
    }
    throw std::logic_error("framework: no running engine (engine::Engine) for a scene object");
}

engine::ObjectLoader* CurrentLoader() {
    engine::Engine* e = CurrentEngine();
    return e ? &e->loader() : nullptr;
}

engine::SceneManager* CurrentScenes() {
    engine::Engine* e = CurrentEngine();
    return e ? &e->scenes() : nullptr;
}

}  // namespace framework
