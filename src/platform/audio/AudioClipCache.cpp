/*
 * Hands AssetCache a decoder that names each clip by the key's file stem and passes the whole key
 * on for error messages.
 */
#include "platform/audio/AudioClipCache.h"

#include "platform/Engine.h"

namespace engine {

AudioClipCache::AudioClipCache(Engine& engine) : AudioClipCache(engine.config().dataDir) {}

AudioClipCache::AudioClipCache(std::filesystem::path dataDir)
    : AssetCache(
          std::move(dataDir), "audio clip", [](std::string_view bytes, std::string_view key) {
              return AudioClip::Decode(bytes, std::filesystem::path(key).stem().string(), key);
          }) {}

}  // namespace engine
