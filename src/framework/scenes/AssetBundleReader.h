#pragma once

// Reads and opens one bundle file on a helper thread, so that a large bundle does not hold up
// the frame (the loading flow uses it when bundles are read in the background). The main thread
// asks done() once a frame and then takes the bundle; until then nothing is shared with the
// helper thread. Destroying a reader waits for its read to end.
//
//   AssetBundleReader reader("game", path, manifest->crc());
//   while (!reader.done()) co_await engine::NextFrame{};
//   engine::Result<AssetBundle> bundle = reader.Take();

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>

#include "framework/scenes/AssetBundle.h"
#include "platform/Result.h"

namespace framework {

class AssetBundleReader {
  public:
    // `crc` 0: not checked.
    AssetBundleReader(std::string name, std::filesystem::path path, std::uint32_t crc);

    bool done() const;
    // The bundle, or the Error naming it; waits when the read has not ended. Once only.
    engine::Result<AssetBundle> Take();

  private:
    std::string m_Name;
    std::future<engine::Result<AssetBundle>> m_Reading;
};

}  // namespace framework
