#pragma once

#include "platform/Reflection.h"
#include "platform/image/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A picture stretched over the element's rectangle, tinted with `color`; without a picture a
// rectangle filled with `color`. The authored `sprite` is a picture file, turned into a texture
// through the canvas system's texture loader when the image wakes.
class Image : public Graphic {
    ENGINE_COMPONENT(Image)
  public:
    template <class V>
    void Fields(V& v) {
        GraphicFields(v);
        v("sprite", spriteAsset_);
    }

    const TexturePtr& sprite() const { return sprite_; }
    void SetSprite(TexturePtr sprite) { sprite_ = std::move(sprite); }

  protected:
    void Awake() override;
    void Describe(UiDrawCommand& command, float scale) const override;

  private:
    AssetPath spriteAsset_;
    TexturePtr sprite_;
};

}  // namespace engine
