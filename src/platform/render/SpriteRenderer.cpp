/*
 * Turns a sprite into one quad draw item, starting from the base renderer's material and
 * overriding what a sprite needs. The quad is scaled by size() and mirrored through negative scale
 * factors.
 */
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Transform.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
    // Written as a negation so that a NaN pixelsPerUnit also gives 1 x 1. A 200 x 100 texture at
    // 100 pixels per unit gives 2 x 1.
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || !(pixelsPerUnit > 0))
        return {1, 1};
    return {static_cast<float>(texture->width()) / pixelsPerUnit,
            static_cast<float>(texture->height()) / pixelsPerUnit};
}

void SpriteRenderer::AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const {
    DrawItem& item = out.emplace_back();
    item.mesh = PrimitiveMeshPtr(PrimitiveShape::Quad);
    item.material = MakeDrawMaterial(context);
    if (texture)
        item.material.baseTexture = texture;
    else if (!sprite.empty())
        item.material.baseTexture = context.LoadTexture(sprite.path);
    item.material.lit = false;
    item.material.alpha = SurfaceAlpha::Blend;
    item.material.depthWrite = false;
    // A single flip reverses the quad's winding, so both sides must be drawn.
    item.material.doubleSided = true;
    const Vec2 s = size();
    item.localToWorld =
        glm::scale(transform().localToWorld(), Vec3(flipX ? -s.x : s.x, flipY ? -s.y : s.y, 1));
    item.sortingOrder = sortingOrder;
}

}  // namespace engine
