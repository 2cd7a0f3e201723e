#pragma once

#include <filesystem>

#include "platform/AssetCache.h"
#include "platform/EngineService.h"
#include "platform/animation/AnimationClip.h"

namespace engine {

class Engine;

// Clip files below the data folder ("animations/dog/wag.json"), read once per engine and shared
// by every player. A clip without a name is named after its file ("wag"). See AssetCache for
// lookups and failures.
class AnimationClipCache final : public EngineService, public AssetCache<AnimationClipPtr> {
  public:
    explicit AnimationClipCache(Engine& engine);
    explicit AnimationClipCache(std::filesystem::path dataDir);
};

}  // namespace engine
