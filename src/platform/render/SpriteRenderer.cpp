/*
 * Derives a sprite's size from its texture: 200 x 50 pixels at 100 per unit give 2 x 0.5.
 */
#include "platform/render/SpriteRenderer.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || !(pixelsPerUnit > 0))
        return {1, 1};
    return {static_cast<float>(texture->width()) / pixelsPerUnit,
            static_cast<float>(texture->height()) / pixelsPerUnit};
}

}  // namespace engine
