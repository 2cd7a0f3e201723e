/*
 * Loads shared data assets from JSON files and points reference fields at them. Visiting a
 * reference field calls Resolve, which goes through the cache to Decode; Decode visits the new
 * asset's own fields, so nested references load depth first. The reading_ stack follows that
 * recursion to detect loops, and problems_ keeps the message of a failed file for the fields that
 * name it.
 */
#include "platform/DataAssets.h"

#include <algorithm>

#include "platform/DataPaths.h"
#include "platform/Engine.h"
#include "platform/JsonFields.h"

namespace engine {

// Null is accepted and clears the reference; an asset of the wrong kind leaves the old one in
// place.
bool AssetRefBase::Assign(std::shared_ptr<DataAsset> asset) {
    if (asset && !Accepts(*asset))
        return false;
    asset_ = std::move(asset);
    return true;
}

void FieldVisitor::Visit(std::string_view name, AssetRefBase& value) {
    const std::string before = value.path.path;
    Visit(name, value.path);
    if (value.path.path == before)
        return;  // not authored here, or refused (and reported) as a path
    // An authored empty path clears the reference without counting as a problem.
    if (value.path.empty()) {
        value.Assign(nullptr);
        return;
    }
    if (!dataAssets_) {
        Fail(name, "data asset '" + value.path.path + "' cannot be loaded here");
        return;
    }
    if (auto resolved = dataAssets_->Resolve(value); !resolved)
        Fail(name, resolved.error().message);
}

DataAssets::DataAssets(Engine& engine) : DataAssets(engine.config().dataDir) {}

// The decode callback captures this, so the cache calls back into the object that owns it.
DataAssets::DataAssets(std::filesystem::path dataDir)
    : cache_(std::move(dataDir), "data asset",
             [this](std::string_view bytes, std::string_view key) { return Decode(bytes, key); }) {}

void DataAssets::Register(std::string_view typeName, Factory factory) {
    factories_.insert_or_assign(std::string(typeName), std::move(factory));
}

bool DataAssets::Has(std::string_view typeName) const {
    return factories_.find(typeName) != factories_.end();
}

std::vector<std::string> DataAssets::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : factories_)
        names.push_back(name);
    return names;
}

std::shared_ptr<DataAsset> DataAssets::Load(std::string_view path) {
    const std::string key = NormalizeAssetPath(path);
    // Checked before the cache is asked, since a file still being decoded has no finished asset to
    // hand out.
    if (std::find(reading_.begin(), reading_.end(), key) != reading_.end()) {
        Log::Error("data asset '" + key + "' refers back to itself");
        return nullptr;
    }
    return cache_.Load(path);
}

Result<void> DataAssets::Resolve(AssetRefBase& ref) {
    const std::string& path = ref.path.path;
    const std::string key = NormalizeAssetPath(path);
    if (key.empty())
        return Error{"'" + path + "' is not a file below the data folder"};
    // The chain starts at the repeated file, not at the outermost one: with a, b and c being read
    // and c naming b, it reads 'b' -> 'c' -> 'b'.
    if (auto loop = std::find(reading_.begin(), reading_.end(), key); loop != reading_.end()) {
        std::string chain;
        for (auto it = loop; it != reading_.end(); ++it)
            chain += "'" + *it + "' -> ";
        return Error{"a loop of data asset references: " + chain + "'" + key + "'"};
    }
    std::shared_ptr<DataAsset> asset = cache_.Load(key);
    if (!asset) {
        // Decode records why a file failed; without an entry the file never got as far as a
        // recorded decoding problem.
        auto problem = problems_.find(key);
        return Error{"data asset '" + key + "' cannot be used" +
                     (problem == problems_.end() ? std::string(": it cannot be read")
                                                 : ": " + problem->second)};
    }
    if (!ref.Assign(asset))
        return Error{"data asset '" + key + "' is a " + std::string(asset->TypeName()) +
                     ", not a " + std::string(ref.expectedType())};
    return {};
}

void DataAssets::Clear() {
    cache_.Clear();
    problems_.clear();
}

std::shared_ptr<DataAsset> DataAssets::Decode(std::string_view bytes, std::string_view key) {
    reading_.emplace_back(key);
    // Pops the key on every way out, so a failed file does not look like a loop the next time it
    // is named.
    struct PopOnExit {
        std::vector<std::string>& stack;
        ~PopOnExit() { stack.pop_back(); }
    } pop{reading_};

    JsonReadContext context{std::string(key), cache_.dataFolder(), {}, 0, {}};
    std::unique_ptr<DataAsset> asset;
    auto read = ReadJsonText(bytes, context, [&](FieldVisitor& v) {
        // Lets the asset's own reference fields resolve; without it they fail in
        // FieldVisitor::Visit.
        v.SetDataAssets(this);
        std::string type;
        v.Require("type");
        v("type", type);
        if (type.empty())
            return;
        auto factory = factories_.find(type);
        if (factory == factories_.end()) {
            v.Fail("type", "unknown data asset type '" + type + "'");
            return;
        }
        asset = factory->second();
        asset->VisitFields(v);
    });
    // An asset whose fields had a problem is dropped, even though it was already created.
    if (!read || !asset) {
        problems_.insert_or_assign(std::string(key),
                                   read ? std::string("no asset") : read.error().message);
        return nullptr;
    }
    // A file that now reads well must not keep the message of an earlier failure.
    problems_.erase(std::string(key));
    asset->assetPath_ = std::string(key);
    // Runs with the path set but the key still in reading_, so loading this same asset from
    // OnLoaded is reported as a loop.
    asset->OnLoaded();
    return std::shared_ptr<DataAsset>(std::move(asset));
}

}  // namespace engine
