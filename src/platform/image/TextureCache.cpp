/*
 * Maps asset keys to shared textures, reading a file only when its key is not cached yet. Load
 * normalizes its path first, while Find, Insert and Drop take the key exactly as given.
 */
#include "platform/image/TextureCache.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/image/AssetPaths.h"
#include "platform/image/TextureIo.h"

namespace engine {

TextureCache::TextureCache(Engine& engine) : dataFolder_(engine.device().dataPath()) {}

TextureCache::TextureCache(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

TexturePtr TextureCache::Load(std::string_view assetPath) {
    const std::string key = NormalizeAssetPath(assetPath);
    if (key.empty()) {
        Log::Error("Picture path '" + std::string(assetPath) +
                   "' is not a file below the data folder");
        return nullptr;
    }
    // Different spellings meet here: "a/./b.png" and "a/b.png" share one entry.
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    TexturePtr texture = ReadTextureFile(dataFolder_ / key);
    if (!texture)
        return nullptr;
    // The name is the bare file stem, so "textures/MainBG.png" becomes "MainBG".
    texture->SetName(std::filesystem::path(key).stem().string());
    textures_.emplace(key, texture);
    return texture;
}

TexturePtr TextureCache::Find(std::string_view key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

TexturePtr TextureCache::Insert(std::string_view key, TexturePtr texture) {
    if (!texture)
        return Find(key);
    // try_emplace leaves an existing entry alone, so the caller must go on with the returned
    // texture.
    return textures_.try_emplace(std::string(key), std::move(texture)).first->second;
}

void TextureCache::Drop(std::string_view key) {
    if (auto it = textures_.find(key); it != textures_.end())
        textures_.erase(it);
}

}  // namespace engine
