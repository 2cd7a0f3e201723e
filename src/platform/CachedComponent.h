#pragma once

#include <cstdint>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace engine {

// The first component of type T on an object (as GetComponent finds it), remembered until the
// world's tree changes, for lookups made every frame on an object with many components.
template <class T>
class CachedComponent {
  public:
    T* Get(const SceneObject& object) {
        const World& world = object.world();
        const std::uint64_t revision = world.hierarchyRevision();
        if (&object != object_ || &world != world_ || revision != revision_) {
            found_ = object.GetComponent<T>();
            object_ = &object;
            world_ = &world;
            revision_ = revision;
        }
        return found_;
    }

  private:
    const SceneObject* object_ = nullptr;
    const World* world_ = nullptr;
    std::uint64_t revision_ = 0;
    T* found_ = nullptr;
};

}  // namespace engine
