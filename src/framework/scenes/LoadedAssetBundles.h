#pragma once

// The asset bundles the scene flow has loaded in the running engine: a bundle loads after its
// dependency chain, once; persistent bundles stay across scene switches and the others are
// unloaded by the next switch. Used by Loading when bundles are switched on
// (ApplicationUtility::assetBundleEnabled).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scenes/AssetBundle.h"
#include "platform/Result.h"

namespace framework {

class LoadedAssetBundles {
  public:
    // Loads `bundleName` (after its chain when `withChain`) from the streaming assets' bundle
    // folder, checked against the library's checksum. A bundle already loaded is not loaded
    // again. The Error names the first bundle that could not be used.
    static engine::Result<void> LoadBundle(std::string_view bundleName, bool withChain);
    // The bundles LoadBundle would load, in its order: the chain first (when `withChain`), then
    // the bundle, each unless it is loaded already.
    static std::vector<std::string> StillToLoad(std::string_view bundleName, bool withChain);
    // Keeps a bundle opened elsewhere (read in the background); one already loaded by that name
    // stays as it is.
    static void Adopt(AssetBundle bundle);
    // Where the bundle's file lies and the checksum the library gives it (0: none).
    static std::filesystem::path PathOf(std::string_view bundleName);
    static std::uint32_t CrcOf(std::string_view bundleName);
    static bool IsLoaded(std::string_view bundleName);
    static const AssetBundle* Find(std::string_view bundleName);
    // Unloads every bundle that is not persistent.
    static void UnloadNonPersistent();
    static std::vector<std::string> loadedNames();
};

}  // namespace framework
