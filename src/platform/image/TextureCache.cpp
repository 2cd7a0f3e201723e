#include "platform/image/TextureCache.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/image/PngCodec.h"
#include "platform/image/TextureIo.h"

namespace engine {

namespace {
// A PNG stays its file until the screen first shows it (many pictures wait behind panels that
// may never open); its structure is checked now, so a damaged file fails here.
TexturePtr DecodePicture(std::string_view bytes, std::string_view key) {
    auto texture = std::make_shared<Texture>(std::filesystem::path(key).stem().string(), 0, 0);
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (SniffImageFormat(data) == ImageFormat::Png) {
        const DecodedImage checked = CheckPng(data);
        if (!checked) {
            Log::Error("Cannot load the picture '" + std::string(key) + "': " + checked.error);
            return nullptr;
        }
        texture->AssignEncoded(checked.width, checked.height, {data.begin(), data.end()},
                               std::string(key));
    } else if (!LoadImageInto(*texture, data)) {
        return nullptr;
    }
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
