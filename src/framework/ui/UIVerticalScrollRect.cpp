/*
 * Each frame relays the vertical wheel, then nudges the normalized position (1 is the top, 0 the
 * bottom) until the focused entry fits the viewport.
 */
#include "framework/ui/UIVerticalScrollRect.h"

#include <algorithm>
#include <cmath>

namespace framework {

void UIVerticalScrollRect::OnEnable() {
    if (engine::ScrollRect* scroll = Scroll())
        scroll->SetVerticalNormalizedPosition(1);
}

void UIVerticalScrollRect::Update() {
    // Comes before the early return, so the wheel works without any focus inside the view.
    RelayWheel(false);
    engine::ScrollRect* scroll = Scroll();
    const std::optional<Placement> p = FocusedPlacement();
    if (scroll == nullptr || !p || p->viewport.height <= 0)
        return;
    // Measured down from the viewport's top edge (canvas space has y up).
    const float height = p->viewport.height;
    const float top = p->viewport.yMax();
    const float minY = p->element.y - top;
    const float maxY = p->element.yMax() - top;
    float speed = 0;
    // With a viewport 400 high and minY -450, 50 units stick out below: speed is -50 / 400 =
    // -0.125, or -0.5 of the scroll range per second after the factor 4. An entry overhanging both
    // edges follows its bottom.
    if (minY < -height)
        speed = -std::max(k_MinimumDistance, std::fabs(minY + height)) / height;
    else if (maxY > 0)
        speed = std::max(k_MinimumDistance, maxY) / height;
    if (std::fabs(speed) > 0.01f)
        scroll->SetVerticalNormalizedPosition(
            std::clamp(scroll->verticalNormalizedPosition() + speed * FrameTime() * k_SpeedFactor,
                       0.0f, 1.0f));
}

}  // namespace framework
