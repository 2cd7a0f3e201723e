/*
 * Stands in for drawing a camera's view by painting the target with the view's clear colour, while
 * keeping the view and a running count for callers to inspect.
 */
#include "platform/render/HeadlessOffscreenRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/image/Texture.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0))  // also catches NaN
        return 0;
    // Capping at 1 before scaling keeps the result within a byte; 0.5 gives 127.5, which rounds to
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

}  // namespace

void HeadlessOffscreenRenderer::Render(const CameraView& view, Texture& target) {
    ++rendered_;
    lastView_ = view;
    const Color c = view.clearColor;
    const std::uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
    auto pixels = target.mutablePixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        std::copy(rgba, rgba + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace engine
