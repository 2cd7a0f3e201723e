/*
 * Turns the bytes of a clip file into a shared clip for the asset cache, with null standing for a
 * file that did not parse.
 */
#include "platform/animation/AnimationClipCache.h"

#include "platform/Engine.h"

namespace engine {

namespace {
AnimationClipPtr DecodeClip(std::string_view bytes, std::string_view key) {
    auto clip = AnimationClip::FromJson(bytes, key);
    if (!clip)
        return nullptr;
    // The name has to be filled in here, as the shared clip is const.
    if (clip->name().empty())
        clip->SetName(std::filesystem::path(key).stem().string());
    return std::make_shared<const AnimationClip>(std::move(*clip));
}
}  // namespace

AnimationClipCache::AnimationClipCache(Engine& engine)
    : AnimationClipCache(engine.config().dataDir) {}

AnimationClipCache::AnimationClipCache(std::filesystem::path dataDir)
    : AssetCache(std::move(dataDir), "animation clip", &DecodeClip) {}

}  // namespace engine
