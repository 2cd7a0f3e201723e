#include "platform/image/TextureCache.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/image/TextureIo.h"

namespace engine {

namespace {
TexturePtr DecodePicture(std::string_view bytes, std::string_view key) {
    auto texture = std::make_shared<Texture>(std::filesystem::path(key).stem().string(), 0, 0);
    if (!LoadImageInto(*texture, bytes))
        return nullptr;
    texture->SetPixelsOnlyForUpload(true);  // nothing reads a picture file's pixels but the screen
    return texture;
}
}  // namespace

TextureCache::TextureCache(Engine& engine) : TextureCache(engine.device().dataPath()) {
    // Once a scene has replaced the open one, what only the cache holds goes (the scene manager
    // goes before the engine's services, so this never outlives the cache).
    engine.scenes().AddLoadedListener([this](const SceneInfo&, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Single)
            DropUnused();
    });
}

TextureCache::TextureCache(std::filesystem::path dataFolder)
    : AssetCache(std::move(dataFolder), "Picture", &DecodePicture) {}

}  // namespace engine
