#pragma once

#include "platform/AssetCache.h"
#include "platform/EngineService.h"
#include "platform/animation/AnimatorController.h"

namespace engine {

class Engine;

// Controller files below the data folder, read once per engine; their clips come from the
// engine's AnimationClipCache. A controller without a name is named after its file. See
// AssetCache for lookups and failures.
class AnimatorControllerCache final : public EngineService,
                                      public AssetCache<AnimatorControllerPtr> {
  public:
    explicit AnimatorControllerCache(Engine& engine);
};

}  // namespace engine
