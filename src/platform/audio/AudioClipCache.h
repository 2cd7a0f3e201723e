#pragma once

#include <filesystem>

#include "platform/AssetCache.h"
#include "platform/EngineService.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class Engine;

// Sound files below the data folder ("audio/dog/bark.wav"), decoded once per engine and shared;
// a clip is named after its file ("bark"). See AssetCache for lookups and failures.
class AudioClipCache final : public EngineService, public AssetCache<AudioClipPtr> {
  public:
    explicit AudioClipCache(Engine& engine);
    explicit AudioClipCache(std::filesystem::path dataDir);
};

}  // namespace engine
