/*
 * Builds shared controllers from files: the loader given to AssetCache parses the bytes, fetches
 * the clips they name through the engine's clip cache and returns null when the data is rejected.
 */
#include "platform/animation/AnimatorControllerCache.h"

#include "platform/Engine.h"
#include "platform/animation/AnimationClipCache.h"

namespace engine {

AnimatorControllerCache::AnimatorControllerCache(Engine& engine)
    : AssetCache(engine.config().dataDir, "animator controller",
                 [&engine](std::string_view bytes, std::string_view key) -> AnimatorControllerPtr {
                     auto& clips = engine.Service<AnimationClipCache>();
                     auto loaded = AnimatorController::FromJson(
                         bytes, key, [&](std::string_view clip) { return clips.Load(clip); });
                     if (!loaded)
                         return nullptr;
                     // The file's stem stands in for a missing name, so a key ending in hero.json
                     // gives hero.
                     if (loaded->name.empty())
                         loaded->name = std::filesystem::path(key).stem().string();
                     return std::make_shared<const AnimatorController>(std::move(*loaded));
                 }) {}

}  // namespace engine
