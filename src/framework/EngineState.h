#pragma once

// Per-engine state of the framework's static facades. Each facade keeps what it remembers in a
// small engine service of its own (usually a private struct in its .cpp file), so that two
// engines in one process share nothing and a new engine starts from the defaults.
//
//   struct TimeState final : engine::EngineService { float scale = 1; };
//   if (TimeState* state = CurrentState<TimeState>()) state->scale = 2;

#include "platform/Engine.h"

namespace framework {

// The running engine's instance of T, made on first use; null without a running engine.
template <class T>
T* CurrentState() {
    engine::Engine* running = engine::Engine::TryCurrent();
    return running ? &running->Service<T>() : nullptr;
}

// The running engine's instance of T when one was made; never makes one.
template <class T>
T* FindCurrentState() {
    engine::Engine* running = engine::Engine::TryCurrent();
    return running ? running->FindService<T>() : nullptr;
}

}  // namespace framework
