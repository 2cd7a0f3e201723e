#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AssetCache.h"
#include "platform/DataAsset.h"
#include "platform/EngineService.h"
#include "platform/Result.h"

namespace engine {

class Engine;

// The engine's data asset types and the assets read so far. A type registers once, like a
// component type; a file below the data folder becomes one shared object the first time it is
// named (see AssetCache for lookups, failures and retries). A damaged file is reported line by
// line with its JSON paths, and every field that references it says so with its own path.
class DataAssets final : public EngineService {
  public:
    using Factory = std::function<std::unique_ptr<DataAsset>()>;

    explicit DataAssets(Engine& engine);
    explicit DataAssets(std::filesystem::path dataDir);

    template <class T>
    void Register() {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    void Register(std::string_view typeName, Factory factory);
    bool Has(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;

    // The asset read from `path`; null when it cannot be read.
    std::shared_ptr<DataAsset> Load(std::string_view path);
    // The same, and null (with an error line) when the file holds another kind.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        AssetRef<T> ref;
        ref.path.path = std::string(path);
        if (auto resolved = Resolve(ref); !resolved)
            Log::Error(resolved.error().message);
        return ref.shared();
    }

    // Points `ref` at the asset its path names; the Error says why it cannot (no such file, a
    // damaged file, another kind, a loop of references).
    Result<void> Resolve(AssetRefBase& ref);

    std::size_t size() const { return cache_.size(); }
    void Clear();

  private:
    std::shared_ptr<DataAsset> Decode(std::string_view bytes, std::string_view key);

    std::map<std::string, Factory, std::less<>> factories_;
    // The files being read right now, outermost first: a reference back to one is a loop.
    std::vector<std::string> reading_;
    // The first problem of each file that failed, for the fields that reference it.
    std::map<std::string, std::string, std::less<>> problems_;
    AssetCache<std::shared_ptr<DataAsset>> cache_;
};

}  // namespace engine
