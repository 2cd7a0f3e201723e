/*
 * Resolves a relative path to one shared, parsed controller. The map is asked first; on a miss the
 * path is checked, the file read and parsed, and the clips it names fetched through the engine's
 * AnimationClipCache. The outcome is kept under the path text as given.
 */
#include "platform/animation/AnimatorControllerCache.h"

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/animation/AnimationClipCache.h"

namespace engine {

AnimatorControllerCache::AnimatorControllerCache(Engine& engine) : engine_(&engine) {}

AnimatorControllerPtr AnimatorControllerCache::Load(std::string_view path) {
    if (auto it = controllers_.find(path); it != controllers_.end())
        return it->second;
    AnimatorControllerPtr result;
    std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() ||
        relative.lexically_normal().string().starts_with("..")) {
        Log::Error("animator controller '" + std::string(path) +
                   "' is not a path below the data folder");
    } else if (ReadResult file = files::ReadAll(engine_->config().dataDir / relative); !file) {
        Log::Error("animator controller " + std::string(path) + ": " + file.error);
    } else {
        auto& clips = engine_->Service<AnimationClipCache>();
        auto loaded = AnimatorController::FromJson(
            file.data, path, [&](std::string_view clip) { return clips.Load(clip); });
        if (loaded) {
            // A controller without a name takes the file's stem; this has to happen before it is
            // moved into a const object.
            if (loaded->name.empty())
                loaded->name = relative.stem().string();
            result = std::make_shared<const AnimatorController>(std::move(*loaded));
        }
    }
    // Null is stored too, so a failed path is neither read nor logged again.
    controllers_.emplace(std::string(path), result);
    return result;
}

}  // namespace engine
