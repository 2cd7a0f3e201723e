#pragma once

#include <string>

#include "GltfBuilder.h"
#include "platform/Math.h"

namespace model_test {

// A small skinned model in the file's own (right-handed) coordinates:
//   body (0, 1, 2) -> head (0, 0.5, 1), turned 90 degrees about Y -> nose (0, 0, 0.3)
//   body -> tail (0, 0, -1)
//   skin_mesh: a triangle facing +Z moved by body and head ("fur", textured), and a marker
//              triangle at +X ("marker", blended, double-sided, glowing)
// Clips: "wag" (head turns linearly, body steps up, tail scales along a spline) and "sit".
GltfBuilder SmallDog();

// The picture of the "fur" material: 2 x 2, top left red, top right green, bottom left blue,
// bottom right white.
std::string FurPng();

// The head's turn in the file: 90 degrees about +Y.
engine::Quat FileHeadTurn();

}  // namespace model_test
