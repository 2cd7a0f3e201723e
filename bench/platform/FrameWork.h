#pragma once

// The per-frame work of the frame benchmark, made in FrameWork.cpp so that the compiler cannot see
// through either loop: the engine's and the plain one both make real virtual calls to the same
// out-of-line body.

#include <memory>

namespace engine {
class SceneObject;
}

namespace bench {

// The plain loop's interface: an object with a virtual update, called over a std::vector.
class PlainUpdatable {
  public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

std::unique_ptr<PlainUpdatable> MakePlainCounter();
// Adds a component whose Update does what the plain counter's does.
void AddCounter(engine::SceneObject& object);

}  // namespace bench
