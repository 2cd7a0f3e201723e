#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/EngineService.h"
#include "platform/animation/AnimatorController.h"

namespace engine {

class Engine;

// Controller files below the data folder, read once per engine; their clips come from the
// engine's AnimationClipCache. A file that cannot be used is reported once and yields null.
class AnimatorControllerCache final : public EngineService {
  public:
    explicit AnimatorControllerCache(Engine& engine);

    AnimatorControllerPtr Load(std::string_view path);

  private:
    Engine* engine_;
    std::map<std::string, AnimatorControllerPtr, std::less<>> controllers_;
};

}  // namespace engine
