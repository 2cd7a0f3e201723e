#pragma once

// The manifest of the packed asset bundles below "bundles/" of the streaming assets, read from
// "bundles/bundle_library.json":
//
//   {"m_List": [{"bundleName": "demo_game", "bundleSize": 4096, "bundleCRC": 3735928559,
//                "isPersistent": false, "isScene": true, "directDependencies": ["shared"],
//                "dependencyChain": ["shared", "demo_game"]}]}
//
// One library per running engine; a missing file reads as an empty library and a damaged one is
// reported with its JSON paths (and reads empty too). Bundles are switched off in this build
// (ApplicationUtility::assetBundleEnabled); the scene flow then never asks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class AssetBundleLibrary {
  public:
    static constexpr std::string_view k_FileName = "bundle_library.json";
    static constexpr std::uint64_t k_BufferGranule = 1048576;  // the load buffer grows in MiB

    struct Manifest {
        std::string bundleName;
        // Read as numbers: a size in bytes and an unsigned 32-bit checksum (0: not checked).
        double bundleSize = 0;
        double bundleCRC = 0;
        bool isPersistent = false;
        bool isScene = false;
        std::vector<std::string> directDependencies;
        std::vector<std::string> dependencyChain;

        // Its own name is in its chain (ignoring case).
        bool hasCircularDependency() const;
        std::int64_t size() const { return static_cast<std::int64_t>(bundleSize); }
        std::uint32_t crc() const { return static_cast<std::uint32_t>(bundleCRC); }
        std::string ToString() const;

        template <class V>
        void Fields(V& v) {
            v("bundleName", bundleName);
            v("bundleSize", bundleSize);
            if (bundleSize < 0 || bundleSize > 9.0e15 || bundleSize != static_cast<double>(size()))
                v.Fail("bundleSize", "must be a whole number of bytes");
            v("bundleCRC", bundleCRC);
            if (bundleCRC < 0 || bundleCRC > 4294967295.0 ||
                bundleCRC != static_cast<double>(crc()))
                v.Fail("bundleCRC", "must be an unsigned 32-bit number");
            v("isPersistent", isPersistent);
            v("isScene", isScene);
            v("directDependencies", directDependencies);
            v("dependencyChain", dependencyChain);
        }
    };
    std::vector<Manifest> m_List;

    template <class V>
    void Fields(V& v) {
        v("m_List", m_List);
    }

    // Reads the running engine's library (a local file: at once).
    static void LoadAsync();
    static bool isLoaded();
    static const AssetBundleLibrary* instance();
    static std::string assetPath();
    // Reads a library file; an empty library (with error lines) when it cannot be used.
    static AssetBundleLibrary LoadFromFile(std::string_view path);
    static AssetBundleLibrary Parse(std::string_view text, std::string_view label);

    // Over the running engine's library; none / false / empty without one.
    static const Manifest* FindManifest(std::string_view bundleName);
    static bool IsPersistent(std::string_view bundleName);
    static std::vector<std::string> GetDependencyChain(std::string_view bundleName);
    static std::int64_t GetLargestBundleSize();
    static int GetManifestCount();
    static const Manifest* GetManifest(int index);

    // Over this library.
    const Manifest* FindManifestByBundleName(std::string_view bundleName) const;
    void AddManifest(Manifest manifest) { m_List.push_back(std::move(manifest)); }
    std::int64_t largestBundleSize() const;
    // The load buffer: the largest bundle rounded up to whole MiB.
    std::uint64_t loadBufferSize() const;
};

}  // namespace framework
