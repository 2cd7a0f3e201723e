/*
 * Applies the GUI matrix to points, rectangles and vertical lengths; results for rectangles stay
 * axis-aligned even under rotation.
 */
#include "platform/gui/GuiTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 TransformPoint(const Mat4& matrix, Vec2 point) {
    const Vec4 p = matrix * Vec4(point.x, point.y, 0.0f, 1.0f);
    return {p.x, p.y};
}

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
    const Vec2 corners[] = {TransformPoint(matrix, {rect.x, rect.y}),
                            TransformPoint(matrix, {rect.xMax(), rect.y}),
                            TransformPoint(matrix, {rect.x, rect.yMax()}),
                            TransformPoint(matrix, {rect.xMax(), rect.yMax()})};
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    // Taking the extremes keeps sizes non-negative when the matrix mirrors: x from 0 to 10 scaled
    // by -1 gives lo -10, hi 0 and width 10.
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float VerticalScale(const Mat4& matrix) {
    // The second column is the image of the y axis.
    return std::hypot(matrix[1][0], matrix[1][1]);
}

}  // namespace engine
