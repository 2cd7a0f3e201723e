#pragma once

#include "platform/Math.h"

namespace engine {

// A half line from `origin` along `direction` (unit length when made by the constructor).
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vec3 from, Vec3 towards) : origin(from), direction(Normalized(towards)) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }

  private:
    static Vec3 Normalized(Vec3 v) {
        const float length = glm::length(v);
        return length > 0 ? v / length : Vec3(0, 0, 0);
    }
};

}  // namespace engine
