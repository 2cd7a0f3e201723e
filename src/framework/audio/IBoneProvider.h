#pragma once

// Something with named bones (a character's skeleton) that components below it can ask for.

#include <string_view>

namespace engine {
class Transform;
}

namespace framework {

class IBoneProvider {
  public:
    virtual ~IBoneProvider() = default;
    // The bone of that name, or null.
    virtual engine::Transform* GetBone(std::string_view boneName) = 0;
};

}  // namespace framework
