#pragma once

namespace engine {

class Engine;

// A per-engine subsystem (audio, web requests, the GUI, ...) created on first use through
// Engine::Service<T>() and destroyed with the engine. The hooks are called every frame, in the
// order the services were created.
class EngineService {
  public:
    virtual ~EngineService() = default;
    // After the backend events were read, before gestures and updates.
    virtual void OnFrameStart(Engine&) {}
    // After the GUI pass, before rendering.
    virtual void OnBeforeRender(Engine&) {}
    // After rendering and destruction: the last thing in the frame.
    virtual void OnFrameEnd(Engine&) {}
};

}  // namespace engine
