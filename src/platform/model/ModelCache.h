#pragma once

#include <filesystem>
#include <memory>

#include "platform/AssetCache.h"
#include "platform/EngineService.h"
#include "platform/model/Model.h"

namespace engine {

class Engine;

using ModelPtr = std::shared_ptr<const Model>;

// Model files below the data folder ("models/dog/puppy.glb"), each read once per engine together
// with its clip settings file (see ModelClipSettings.h) and shared by every instance. See
// AssetCache for lookups and failures.
class ModelCache final : public EngineService, public AssetCache<ModelPtr> {
  public:
    explicit ModelCache(Engine& engine);
    explicit ModelCache(std::filesystem::path dataDir);
};

}  // namespace engine
