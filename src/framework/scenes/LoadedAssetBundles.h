#pragma once

// The asset bundles the scene flow has loaded in the running engine: a bundle loads after its
// dependency chain, once; persistent bundles stay across scene switches and the others are
// unloaded by the next switch. Used by Loading when bundles are switched on
// (ApplicationUtility::assetBundleEnabled).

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
    static bool IsLoaded(std::string_view bundleName);
    static const AssetBundle* Find(std::string_view bundleName);
    // Unloads every bundle that is not persistent.
    static void UnloadNonPersistent();
    static std::vector<std::string> loadedNames();
};

}  // namespace framework
