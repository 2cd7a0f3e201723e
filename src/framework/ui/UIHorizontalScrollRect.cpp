/*
 * Each frame compares the focused element's edges with the viewport and scrolls towards an edge
 * that lies outside, faster the further out it is.
 */
#include "framework/ui/UIHorizontalScrollRect.h"

#include <algorithm>
#include <cmath>

namespace framework {

void UIHorizontalScrollRect::OnEnable() {
    if (engine::ScrollRect* scroll = Scroll())
        scroll->SetHorizontalNormalizedPosition(0);
}

void UIHorizontalScrollRect::Update() {
    RelayWheel(true);
    engine::ScrollRect* scroll = Scroll();
    const std::optional<Placement> p = FocusedPlacement();
    if (scroll == nullptr || !p || p->viewport.width <= 0)
        return;
    const float width = p->viewport.width;
    const float minX = p->element.x - p->viewport.x;
    const float maxX = p->element.xMax() - p->viewport.x;
    // In a viewport 400 wide, a right edge at 500 gives 100 / 400 = 0.25, provided
    // k_MinimumDistance is no larger than 100. The left edge wins when both overhang.
    float speed = 0;
    if (minX < 0)
        speed = -std::max(k_MinimumDistance, std::fabs(minX)) / width;
    else if (maxX > width)
        speed = std::max(k_MinimumDistance, std::fabs(maxX - width)) / width;
    if (std::fabs(speed) > 0.01f)
        scroll->SetHorizontalNormalizedPosition(
            std::clamp(scroll->horizontalNormalizedPosition() + speed * FrameTime() * k_SpeedFactor,
                       0.0f, 1.0f));
}

}  // namespace framework
