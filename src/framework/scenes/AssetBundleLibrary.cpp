/*
 * Reads the JSON list of bundle manifests and answers lookups about it. LoadAsync parses the file
 * at assetPath() and stores the result in the current engine's state; the static queries go
 * through instance() and return null, zero, false or an empty list until then. Bundle names are
 * compared ignoring case. Manifest pointers point into the stored library, so they become invalid
 * when LoadAsync runs again and replaces it.
 */
#include "framework/scenes/AssetBundleLibrary.h"

#include <algorithm>
#include <memory>

#include "framework/EngineState.h"
#include "framework/scenes/ApplicationEntry.h"
#include "framework/text/TextUtility.h"
#include "platform/Files.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"

namespace framework {

namespace {

struct AssetBundleLibraryState final : engine::EngineService {
    std::unique_ptr<AssetBundleLibrary> library;
};

bool SameName(std::string_view a, std::string_view b) {
    return text::EqualsIgnoreCase(a, b);
}

}  // namespace

// Looks for the bundle's own name in its stored chain; nothing is followed here. Bundle "a" with
// the chain "b", "A" counts as circular.
bool AssetBundleLibrary::Manifest::hasCircularDependency() const {
    return std::any_of(dependencyChain.begin(), dependencyChain.end(),
                       [&](const std::string& name) { return SameName(name, bundleName); });
}

// Lists the dependencies as counts, not names: two direct and three chained ones print as 2 and 3.
std::string AssetBundleLibrary::Manifest::ToString() const {
    return "bundleName: " + bundleName +
           ", directDependencies: " + std::to_string(directDependencies.size()) +
           ", dependencyChain: " + std::to_string(dependencyChain.size());
}

std::string AssetBundleLibrary::assetPath() {
    return ApplicationUtility::CombineBundlePath(k_FileName);
}

AssetBundleLibrary AssetBundleLibrary::Parse(std::string_view text, std::string_view label) {
    AssetBundleLibrary library;
    // On failure a new empty library is returned instead of the one being filled, so a half-read
    // list does not get out.
    if (!engine::ReadJsonRecord(text, label, library))
        return AssetBundleLibrary{};
    return library;
}

AssetBundleLibrary AssetBundleLibrary::LoadFromFile(std::string_view path) {
    // A missing file gives an empty library without a log entry, whereas a file that exists but
    // cannot be read is logged.
    if (!engine::files::Exists(path))
        return AssetBundleLibrary{};
    const engine::ReadResult file = engine::files::ReadAll(path);
    if (!file) {
        engine::Log::Error("The bundle library " + std::string(path) +
                           " cannot be read: " + file.error);
        return AssetBundleLibrary{};
    }
    return Parse(file.data, path);
}

void AssetBundleLibrary::LoadAsync() {
    // The file is read and parsed before this returns, so the library is available right after the
    // call. A failed read stores an empty library, which means isLoaded() turns true in that case
    // too.
    if (AssetBundleLibraryState* state = CurrentState<AssetBundleLibraryState>())
        state->library = std::make_unique<AssetBundleLibrary>(LoadFromFile(assetPath()));
}

bool AssetBundleLibrary::isLoaded() {
    return instance() != nullptr;
}

const AssetBundleLibrary* AssetBundleLibrary::instance() {
    const AssetBundleLibraryState* state = FindCurrentState<AssetBundleLibraryState>();
    return state ? state->library.get() : nullptr;
}

const AssetBundleLibrary::Manifest* AssetBundleLibrary::FindManifestByBundleName(
    std::string_view bundleName) const {
    // If two manifests share a name, the first in list order is the one found.
    for (const Manifest& m : m_List)
        if (SameName(m.bundleName, bundleName))
            return &m;
    return nullptr;
}

std::int64_t AssetBundleLibrary::largestBundleSize() const {
    // Starting from 0 makes an empty list give 0 and keeps the result from being negative, which
    // the unsigned cast in loadBufferSize relies on.
    std::int64_t largest = 0;
    for (const Manifest& m : m_List)
        largest = std::max(largest, m.size());
    return largest;
}

std::uint64_t AssetBundleLibrary::loadBufferSize() const {
    const auto largest = static_cast<std::uint64_t>(largestBundleSize());
    // Rounds up to a whole number of granules. With a granule of 4 for illustration, 5 becomes (5
    // + 3) / 4 * 4 = 8, while 8 stays 8 and 0 stays 0.
    return (largest + k_BufferGranule - 1) / k_BufferGranule * k_BufferGranule;
}

const AssetBundleLibrary::Manifest* AssetBundleLibrary::FindManifest(std::string_view bundleName) {
    const AssetBundleLibrary* library = instance();
    return library ? library->FindManifestByBundleName(bundleName) : nullptr;
}

bool AssetBundleLibrary::IsPersistent(std::string_view bundleName) {
    const Manifest* m = FindManifest(bundleName);
    return m != nullptr && m->isPersistent;
}

std::vector<std::string> AssetBundleLibrary::GetDependencyChain(std::string_view bundleName) {
    const Manifest* m = FindManifest(bundleName);
    // Returns a copy that outlives a reload. An empty result can mean an unknown bundle as well as
    // one without dependencies.
    return m ? m->dependencyChain : std::vector<std::string>{};
}

std::int64_t AssetBundleLibrary::GetLargestBundleSize() {
    const AssetBundleLibrary* library = instance();
    return library ? library->largestBundleSize() : 0;
}

int AssetBundleLibrary::GetManifestCount() {
    const AssetBundleLibrary* library = instance();
    return library ? static_cast<int>(library->m_List.size()) : 0;
}

const AssetBundleLibrary::Manifest* AssetBundleLibrary::GetManifest(int index) {
    const AssetBundleLibrary* library = instance();
    // Valid indexes run from 0 to GetManifestCount() - 1; others give null, so a loop over the
    // count needs no check of its own while the library stays the same.
    if (library == nullptr || index < 0 || index >= static_cast<int>(library->m_List.size()))
        return nullptr;
    return &library->m_List[static_cast<std::size_t>(index)];
}

}  // namespace framework
