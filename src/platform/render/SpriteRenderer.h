#pragma once

#include "platform/Reflection.h"
#include "platform/image/Texture.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws a picture on a quad in its object's X-Y plane, centred on the object, facing -Z. The
// picture's file is loaded by whoever draws; a texture set in memory wins over the file.
class SpriteRenderer final : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)
  public:
    AssetPath sprite;
    TexturePtr texture;
    Color tint = Color::White();
    // Picture pixels per unit of the object's space.
    float pixelsPerUnit = 100;
    bool flipX = false;
    bool flipY = false;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", tint);
        v("pixelsPerUnit", pixelsPerUnit);
        v("flipX", flipX);
        v("flipY", flipY);
        v("material", materialName);
        v("sortingOrder", sortingOrder);
    }

    // A sprite's colour is its own tint, not its material's.
    Color color() const override { return tint; }
    void SetColor(Color color) override { tint = color; }

    // Width and height in the object's units: the texture's pixel size over pixelsPerUnit
    // (1 x 1 until a texture is known).
    Vec2 size() const;

    // A camera-independent quad in the object's X-Y plane, unlit and blended.
    void AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const override;
};

}  // namespace engine
