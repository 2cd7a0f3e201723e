#pragma once

#include <filesystem>
#include <string_view>

#include "platform/AssetCache.h"
#include "platform/EngineService.h"
#include "platform/image/Texture.h"

namespace engine {

class Engine;

// Pictures loaded from the data folder, decoded once and shared by everything that shows them.
// Keys are asset paths relative to the data folder ("textures/MainBG.png"); a texture is named
// after its file ("MainBG") and stays cached for the engine's life unless it is dropped. See
// AssetCache for what a lookup costs and how failures are handled.
class TextureCache final : public EngineService, public AssetCache<TexturePtr> {
  public:
    explicit TextureCache(Engine& engine);
    explicit TextureCache(std::filesystem::path dataFolder);

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
};

}  // namespace engine
