/*
 * Reaches the parts of the running engine in two ways. Device, time, loader and scenes come as
 * pointers that are null without an engine; preferences, random source and world come as
 * references, which cannot be null, so RunningEngine throws instead. The engine is asked for anew
 * on each call, so a change of the current engine shows at once.
 */
#include "framework/EngineAccess.h"

#include <stdexcept>
#include <string>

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

namespace {

engine::Engine& RunningEngine(const char* forWhat) {
    if (engine::Engine* e = CurrentEngine()) {
        return *e;
    }
    // CurrentRandom, for example, makes this message end with "for a random number".
    throw std::logic_error(std::string("framework: no running engine (engine::Engine) for ") +
                           forWhat);
}

}  // namespace

engine::Preferences& CurrentPreferences() {
    return RunningEngine("the preferences").preferences();
}

engine::Random& CurrentRandom() {
    return RunningEngine("a random number").random();
}

engine::World& CurrentWorld() {
    return RunningEngine("a scene object").world();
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
