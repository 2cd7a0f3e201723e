/*
 * Maps a relative path to one shared decoded clip. A miss checks the path, reads the file and
 * decodes it, and the result is stored under the path text as given.
 */
#include "platform/audio/AudioClipCache.h"

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace engine {

AudioClipCache::AudioClipCache(Engine& engine) : dataDir_(engine.config().dataDir) {}

AudioClipPtr AudioClipCache::Load(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end())
        return it->second;
    AudioClipPtr result;
    std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() ||
        relative.lexically_normal().string().starts_with("..")) {
        Log::Error("audio clip '" + std::string(path) + "' is not a path below the data folder");
    } else if (ReadResult file = files::ReadAll(dataDir_ / relative); !file) {
        Log::Error("audio clip " + std::string(path) + ": " + file.error);
    } else {
        result = AudioClip::Decode(file.data, relative.stem().string(), path);
    }
    // Failures are stored as null, so the same path is not read, decoded or logged a second time.
    clips_.emplace(std::string(path), result);
    return result;
}

}  // namespace engine
