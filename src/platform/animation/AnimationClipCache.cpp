/*
 * Load turns a path into a shared clip: it looks the path up in a map and, on a miss, checks,
 * reads, parses and names the clip, then stores the result.
 */
#include "platform/animation/AnimationClipCache.h"

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace engine {

AnimationClipCache::AnimationClipCache(Engine& engine) : dataDir_(engine.config().dataDir) {}

AnimationClipPtr AnimationClipCache::Load(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end())
        return it->second;
    AnimationClipPtr result;
    std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() ||
        relative.lexically_normal().string().starts_with("..")) {
        Log::Error("animation clip '" + std::string(path) +
                   "' is not a path below the data folder");
    } else if (ReadResult file = files::ReadAll(dataDir_ / relative); !file) {
        Log::Error("animation clip " + std::string(path) + ": " + file.error);
    } else if (auto clip = AnimationClip::FromJson(file.data, path)) {
        // The name must be set here, while the clip is still mutable; players get it as const.
        if (clip->name().empty())
            clip->SetName(relative.stem().string());
        result = std::make_shared<const AnimationClip>(std::move(*clip));
    }
    // Runs on failure too. The key is the text as given, so "a/../b.json" and "b.json" are cached
    // apart.
    clips_.emplace(std::string(path), result);
    return result;
}

}  // namespace engine
