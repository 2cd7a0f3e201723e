#pragma once

#include "platform/Math.h"

namespace engine {

// glTF files are right-handed with +Y up; the engine is left-handed (X right, Y up, +Z forward).
// Mirroring Z both ways turns one into the other: a model whose front faces the file's +Z faces
// the engine's -Z, towards a camera placed in front of it at negative Z. Reading the same
// numbers in the other handedness mirrors them once more, so the triangles keep their winding
// as seen from any viewpoint.
namespace right_handed {

inline Vec3 ToEngine(Vec3 v) {
    return {v.x, v.y, -v.z};
}

// The rotation about the mirrored axes: (x, y, z, w) becomes (-x, -y, z, w).
inline Quat ToEngine(Quat q) {
    return Quat(q.w, -q.x, -q.y, q.z);
}

// M becomes S * M * S with S = diag(1, 1, -1, 1).
inline Mat4 ToEngine(const Mat4& m) {
    Mat4 out = m;
    for (int column = 0; column < 4; ++column)
        out[column][2] = -out[column][2];
    out[2] = -out[2];
    return out;
}

}  // namespace right_handed

}  // namespace engine
