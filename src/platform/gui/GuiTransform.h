#pragma once

#include "platform/Math.h"

namespace engine {

// The GUI's 2D matrix works on points (x, y, 0, 1) of GUI space (origin top left, y down).
Vec2 TransformPoint(const Mat4& matrix, Vec2 point);
// The smallest rectangle holding the four transformed corners.
Rect TransformRect(const Mat4& matrix, const Rect& rect);
// How much the matrix stretches a vertical length (the scale applied to font sizes).
float VerticalScale(const Mat4& matrix);

}  // namespace engine
