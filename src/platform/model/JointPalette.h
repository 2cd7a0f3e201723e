#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Math.h"

namespace engine {

// The joints that move a vertex: indices into its skin's joint list (and so its palette).
using JointIndices = std::array<std::uint8_t, 4>;

// The matrices that move a skinned mesh's vertices from their bind pose to where the joints are
// now, in the space of the object the mesh is drawn at:
//   palette[j] = worldToMesh * jointToWorld[j] * inverseBind[j].
// Drawn with the mesh object's own world matrix this places each vertex by its joints alone,
// wherever the mesh object itself sits. Both lists have one entry per joint.
std::vector<Mat4> ComputeJointPalette(std::span<const Mat4> jointToWorld,
                                      std::span<const Mat4> inverseBind, const Mat4& worldToMesh);

// A vertex moved by its joints as the GPU moves it: the weighted sum of the palette matrices
// applied to the position. Joints outside the palette and zero weights are skipped.
Vec3 SkinPosition(Vec3 position, const JointIndices& joints, Vec4 weights,
                  std::span<const Mat4> palette);

}  // namespace engine
