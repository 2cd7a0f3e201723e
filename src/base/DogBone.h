#pragma once

#include <cstdint>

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

}  // namespace game
