#pragma once

#include "platform/Reflection.h"
#include "platform/image/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A texture shown as it is (a photo, a downloaded banner): the part `uvRect` of it stretched
// over the element's rectangle, tinted with `color`. Nothing is drawn without a texture.
class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
  public:
    Rect uvRect{0, 0, 1, 1};  // 0..1 of the texture's size, from its bottom left corner

    template <class V>
    void Fields(V& v) {
        GraphicFields(v);
        v("texture", textureAsset_);
        v("uvRect", uvRect);
    }

    const TexturePtr& texture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }

  protected:
    void Awake() override;
    void Describe(UiDrawCommand& command, float scale) const override;

  private:
    AssetPath textureAsset_;
    TexturePtr texture_;
};

}  // namespace engine
