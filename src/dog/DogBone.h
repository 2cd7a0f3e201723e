#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.h"
#include "platform/Reflection.h"

namespace engine {
class SceneObject;
}

namespace game {

// Named attachment points of the puppy. Authored as numbers (undef is -1).
enum class DogBone : std::int32_t {
    undef = -1,
    root = 0,
    brest = 1,
    legs = 2,
    feet = 3,
    head = 4,
    nose = 5,
    ears = 6,
    eyes = 7,
    mouth = 8,
    tongue = 9,
    tail = 10,
    neck = 11,
    costume_shoes = 12,
    costume_glasses = 13,
    costume_hat = 14,
    costume_beard = 15,
    costume_neck = 16,
    costume_mouth = 17,
    costume_brest = 18,
    back = 19,
    costume_nose = 20,
    numBones = 21,
};

constexpr int kNumDogBones = static_cast<int>(DogBone::numBones);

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
