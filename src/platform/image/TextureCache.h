#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/EngineService.h"
#include "platform/image/Texture.h"

namespace engine {

class Engine;

// Pictures loaded from the data folder, decoded once and shared by everything that shows them.
// Keys are asset paths relative to the data folder ("textures/MainBG.png"); a texture stays
// cached for the engine's life unless it is dropped.
class TextureCache final : public EngineService {
  public:
    explicit TextureCache(Engine& engine);
    explicit TextureCache(std::filesystem::path dataFolder);

    // The cached texture, or the file decoded and cached. Null (logged) for a path that leaves the
    // data folder, a missing file or a damaged picture; failures are not cached, so a later call
    // tries again.
    TexturePtr Load(std::string_view assetPath);
    // The cached texture without touching the disk; null when not cached.
    TexturePtr Find(std::string_view key) const;
    // Caches a texture made elsewhere (a download, say) unless the key is already taken; returns
    // the texture now cached under the key.
    TexturePtr Insert(std::string_view key, TexturePtr texture);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Drop(std::string_view key);
    void Clear() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }

    const std::filesystem::path& dataFolder() const { return dataFolder_; }

  private:
    std::filesystem::path dataFolder_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace engine
