/*
 * Plain matrix arithmetic for skinning: one function folds each joint's matrices into one, the
 * other blends the results for a vertex.
 */
#include "platform/model/JointPalette.h"

#include <algorithm>

namespace engine {

std::vector<Mat4> ComputeJointPalette(std::span<const Mat4> jointToWorld,
                                      std::span<const Mat4> inverseBind, const Mat4& worldToMesh) {
    // Lists of unequal length are cut to the shorter, so neither is read past its end.
    const std::size_t count = std::min(jointToWorld.size(), inverseBind.size());
    std::vector<Mat4> palette(count);
    for (std::size_t j = 0; j < count; ++j)
        palette[j] = worldToMesh * jointToWorld[j] * inverseBind[j];
    return palette;
}

Vec3 SkinPosition(Vec3 position, const JointIndices& joints, Vec4 weights,
                  std::span<const Mat4> palette) {
    Vec4 moved(0);
    for (int i = 0; i < 4; ++i) {
        const std::size_t joint = joints[static_cast<std::size_t>(i)];
        // Weights are used as given and not rescaled to sum to 1.
        if (weights[i] > 0 && joint < palette.size())
            moved += weights[i] * (palette[joint] * Vec4(position, 1));
    }
    return Vec3(moved);
}

}  // namespace engine
