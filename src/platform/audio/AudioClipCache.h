#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/EngineService.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class Engine;

// Sound files below the data folder, decoded once per engine and shared. A file that cannot be
// read or decoded is reported once and yields null from then on.
class AudioClipCache final : public EngineService {
  public:
    explicit AudioClipCache(Engine& engine);
    explicit AudioClipCache(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    // `path` is relative to the data folder ("audio/dog/bark.wav"); the clip is named after the
    // file ("bark").
    AudioClipPtr Load(std::string_view path);

  private:
    std::filesystem::path dataDir_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace engine
