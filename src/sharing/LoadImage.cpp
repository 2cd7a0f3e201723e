/*
 * Puts a cached picture on the object's picture element and gets the other pictures ready. Awake
 * shows the picture at once if the cache has it; otherwise it blackens the element, loads, and
 * turns it white through Show. Start then loads the pictures still missing from the cache, so a
 * loader created later takes the direct path.
 */
#include "sharing/LoadImage.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/image/TextureCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace game {

namespace {

constexpr ImageType kAll[] = {ImageType::MainBG, ImageType::Loading1, ImageType::Loading2};

engine::TextureCache& Pictures() {
    return engine::Engine::Current().Service<engine::TextureCache>();
}

}  // namespace

// The enum value is the index into EnumNames, so both lists must keep one order: Loading1 is 1 and
// gives names[1], "streaming/Loading1.png".
std::string LoadImage::AssetOf(ImageType type) {
    return "streaming/" + std::string(engine::EnumNames<ImageType>::names[static_cast<int>(type)]) +
           ".png";
}

void LoadImage::Awake() {
    if (!GetComponent<engine::Image>() && !GetComponent<engine::SpriteRenderer>() &&
        !GetComponent<engine::RawImage>()) {
        engine::Log::Error("LoadImage on '" + object().name() + "' has no picture element");
        return;
    }
    const std::string asset = AssetOf(imageType);
    if (Pictures().Contains(asset)) {
        Show(Pictures().Find(asset));
        return;
    }
    // Black goes on before the load, so a null picture simply leaves it there.
    Tint(false);
    if (engine::TexturePtr picture = Pictures().Load(asset))
        Show(picture);
}

void LoadImage::Start() {
    for (ImageType type : kAll)
        if (!Pictures().Contains(AssetOf(type)))
            Pictures().Load(AssetOf(type));
}

void LoadImage::Show(const engine::TexturePtr& picture) {
    shown_ = picture;
    // Same order of elements as in Tint, so picture and colour reach the same one. The sprite
    // renderer takes the asset path, not the texture.
    if (auto* image = GetComponent<engine::Image>())
        image->SetSprite(picture);
    else if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        sprite->sprite = engine::AssetPath{AssetOf(imageType)};
    else if (auto* raw = GetComponent<engine::RawImage>())
        raw->SetTexture(picture);
    Tint(true);
}

void LoadImage::Tint(bool white) {
    const engine::Color color = white ? engine::Color::White() : engine::Color{0, 0, 0, 1};
    if (auto* image = GetComponent<engine::Image>())
        image->color = color;
    else if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(color);
    else if (auto* raw = GetComponent<engine::RawImage>())
        raw->color = color;
}

}  // namespace game
