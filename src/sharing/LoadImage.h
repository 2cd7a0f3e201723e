#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/image/Texture.h"

namespace game {

// The pictures a LoadImage shows, named after the value: "MainBG.png", ... in the read-only
// data folder ("streaming/").
enum class ImageType { MainBG = 0, Loading1 = 1, Loading2 = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::ImageType> {
    static constexpr std::string_view names[] = {"MainBG", "Loading1", "Loading2"};
};

namespace game {

// Shows one of the shipped background pictures on the picture element of its object (an image,
// a sprite renderer or a raw image, the first there is). Pictures come from the engine's picture
// cache, so two loaders of one picture share it; the element stays black while its picture
// cannot be read.
class LoadImage : public engine::Component {
    ENGINE_COMPONENT(LoadImage)
  public:
    ImageType imageType = ImageType::MainBG;

    template <class V>
    void Fields(V& v) {
        v("imageType", imageType);
    }

    // "streaming/MainBG.png" and so on.
    static std::string AssetOf(ImageType type);
    // The picture shown; null while there is none.
    const engine::TexturePtr& shown() const { return shown_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Show(const engine::TexturePtr& picture);
    void Tint(bool white);

    engine::TexturePtr shown_;
};

}  // namespace game
