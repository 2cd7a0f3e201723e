#pragma once

#include <limits>
#include <optional>

#include "platform/EngineService.h"
#include "platform/Math.h"
#include "platform/render/Layers.h"
#include "platform/render/Ray.h"

namespace engine {

class Collider;
class Engine;
class SceneObject;

// The nearest collider a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;

    // The object that carries the collider.
    SceneObject& object() const;
};

// Ray casts against the enabled colliders on active objects of the engine's world.
class Physics final : public EngineService {
  public:
    explicit Physics(Engine& engine) : engine_(&engine) {}

    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The nearest hit within `maxDistance` on a collider whose object's layer is in
    // `layerMask`; none for a ray without a direction or with coordinates that are not numbers.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                      int layerMask = kEverythingMask) const;

  private:
    Engine* engine_;
};

}  // namespace engine
