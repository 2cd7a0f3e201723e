/*
 * Converts world positions to window points for the GUI, in pixels or divided by the GUI scale
 * factor.
 */
#include "camera/ScreenPoints.h"

#include "gui/GuiScaling.h"
#include "platform/image/Texture.h"
#include "platform/render/Camera.h"

namespace game {

engine::Vec2 WorldToScreenPoint(engine::Vec3 pos) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam)
        return {};
    const engine::Vec3 p = cam->WorldToScreenPoint(pos);
    // The camera counts y from the bottom, the result from the top: in a window 600 high, 100
    // becomes 500.
    return {p.x, GuiScaling::windowHeight() - p.y};
}

engine::Vec2 WorldToScaledScreenPoint(engine::Vec3 pos) {
    return WorldToScreenPoint(pos) / GuiScaling::factor();
}

engine::Vec2 WorldToScaledScreenPoint(engine::Vec3 pos, const engine::Texture& tex) {
    const engine::Vec2 p = WorldToScaledScreenPoint(pos);
    // Gives the corner that centres the texture on the point: at x 100, a width of 64 gives 68.
    return {p.x - static_cast<float>(tex.width()) / 2, p.y - static_cast<float>(tex.height()) / 2};
}

}  // namespace game
