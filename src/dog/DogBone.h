#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/DogBone.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"

namespace engine {
class SceneObject;
}

namespace game {

// The dog's state, taken from the animation set that started last.
enum class DogState : std::int32_t {
    idle = 0,
    waitingForItem = 1,
    busy = 2,
};

// One bone of the dog: the names of its objects (both ears, all four feet) and, once the dog
// has started, the objects themselves in the same order (an empty handle where none was found).
struct BoneInfo {
    DogBone id = DogBone::undef;
    std::vector<std::string> boneNames;
    std::vector<engine::Handle<engine::SceneObject>> bones;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("boneNames", boneNames);
    }
};

}  // namespace game

template <>
struct engine::EnumNames<game::DogState> {
    static constexpr std::string_view names[] = {"idle", "waitingForItem", "busy"};
};
