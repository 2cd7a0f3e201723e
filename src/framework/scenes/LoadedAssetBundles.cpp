/*
 * Keeps the opened bundles in one list per engine, in the order they were adopted, and works out
 * which ones a request still needs. LoadBundle takes the names from StillToLoad, opens each with
 * its path and checksum and gives it to Adopt, which alone adds to the list. A caller that reads
 * bundles in the background can go through the same steps itself.
 */
#include "framework/scenes/LoadedAssetBundles.h"

#include <algorithm>
#include <cctype>

#include "framework/EngineState.h"
#include "framework/scenes/ApplicationEntry.h"
#include "framework/scenes/AssetBundleLibrary.h"
#include "framework/text/TextUtility.h"

namespace framework {

namespace {

struct LoadedBundlesState final : engine::EngineService {
    // Held by pointer so that the addresses Find returns stay good while the list grows; they end
    // when the bundle is unloaded.
    std::vector<std::unique_ptr<AssetBundle>> bundles;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

const AssetBundle* LoadedAssetBundles::Find(std::string_view bundleName) {
    const LoadedBundlesState* state = FindCurrentState<LoadedBundlesState>();
    if (state == nullptr)
        return nullptr;
    for (const auto& bundle : state->bundles)
        if (text::EqualsIgnoreCase(bundle->name(), bundleName))
            return bundle.get();
    return nullptr;
}

bool LoadedAssetBundles::IsLoaded(std::string_view bundleName) {
    return Find(bundleName) != nullptr;
}

std::vector<std::string> LoadedAssetBundles::StillToLoad(std::string_view bundleName,
                                                         bool withChain) {
    std::vector<std::string> names;
    auto add = [&](std::string_view name) {
        if (IsLoaded(name))
            return;
        for (const std::string& listed : names)
            if (text::EqualsIgnoreCase(listed, name))
                return;
        names.emplace_back(name);
    };
    // The chain may name the bundle itself, so it is skipped here and added last. For "demo_game"
    // with the chain "shared", "demo_game" the result is both in that order, or "demo_game" alone
    // once "shared" is loaded.
    if (withChain)
        for (const std::string& dependency : AssetBundleLibrary::GetDependencyChain(bundleName))
            if (!text::EqualsIgnoreCase(dependency, bundleName))
                add(dependency);
    add(bundleName);
    return names;
}

std::filesystem::path LoadedAssetBundles::PathOf(std::string_view bundleName) {
    return ApplicationUtility::CombineBundlePath(Lower(bundleName));
}

std::uint32_t LoadedAssetBundles::CrcOf(std::string_view bundleName) {
    const AssetBundleLibrary::Manifest* manifest = AssetBundleLibrary::FindManifest(bundleName);
    // A bundle without a manifest gets 0, which switches the checksum test off.
    return manifest ? manifest->crc() : 0;
}

void LoadedAssetBundles::Adopt(AssetBundle bundle) {
    LoadedBundlesState* state = CurrentState<LoadedBundlesState>();
    if (state == nullptr || IsLoaded(bundle.name()))
        return;
    state->bundles.push_back(std::make_unique<AssetBundle>(std::move(bundle)));
}

engine::Result<void> LoadedAssetBundles::LoadBundle(std::string_view bundleName, bool withChain) {
    // Tested up front because Adopt drops a bundle silently when there is no state.
    if (CurrentState<LoadedBundlesState>() == nullptr)
        return engine::Error{"asset bundle " + std::string(bundleName) + ": no running engine"};
    for (const std::string& name : StillToLoad(bundleName, withChain)) {
        engine::Result<AssetBundle> bundle =
            AssetBundle::LoadFromFile(name, PathOf(name), CrcOf(name));
        if (!bundle)
            return bundle.error();
        // Adopted one at a time: after a failure the earlier bundles stay loaded and a new attempt
        // skips them.
        Adopt(std::move(bundle).value());
    }
    return {};
}

void LoadedAssetBundles::UnloadNonPersistent() {
    LoadedBundlesState* state = FindCurrentState<LoadedBundlesState>();
    if (state == nullptr)
        return;
    // Walks backwards so that erasing moves only entries already looked at; the test precedes the
    // decrement, so an empty list ends at once.
    for (std::size_t i = state->bundles.size(); i-- > 0;)
        if (!AssetBundleLibrary::IsPersistent(state->bundles[i]->name()))
            state->bundles.erase(state->bundles.begin() + static_cast<std::ptrdiff_t>(i));
}

std::vector<std::string> LoadedAssetBundles::loadedNames() {
    std::vector<std::string> names;
    if (const LoadedBundlesState* state = FindCurrentState<LoadedBundlesState>())
        for (const auto& bundle : state->bundles)
            names.push_back(bundle->name());
    return names;
}

}  // namespace framework
