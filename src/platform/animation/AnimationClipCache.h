#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/EngineService.h"
#include "platform/animation/AnimationClip.h"

namespace engine {

class Engine;

// Clip files below the data folder, read once per engine and shared by every player. A file that
// cannot be read or parsed is reported once and yields null from then on.
class AnimationClipCache final : public EngineService {
  public:
    explicit AnimationClipCache(Engine& engine);
    explicit AnimationClipCache(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    // `path` is relative to the data folder ("animations/dog/wag.json"). A clip without a name
    // is named after its file ("wag").
    AnimationClipPtr Load(std::string_view path);
    void Clear() { clips_.clear(); }

  private:
    std::filesystem::path dataDir_;
    std::map<std::string, AnimationClipPtr, std::less<>> clips_;
};

}  // namespace engine
