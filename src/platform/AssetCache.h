#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace engine {

// Files below the data folder turned into shared assets (`Ptr` is a shared pointer), read once
// per engine. One policy for every kind:
// - A lookup of a path asked for before costs one hash lookup: no normalising and no filesystem
//   call (the HUD asks for its pictures every frame).
// - Paths are normalised on their first lookup, so "a/./b.png" and "a/b.png" share one asset; a
//   path that leaves the data folder is refused.
// - A failed load is logged once and answers null until the file changes (its size or time of
//   modification), when it is tried again.
// The decoder turns the file's bytes into the asset and reports its own problems; null means it
// could not.
template <class Ptr>
class AssetCache {
  public:
    using Decoder = std::function<Ptr(std::string_view bytes, std::string_view key)>;

    AssetCache(std::filesystem::path dataDir, std::string kind, Decoder decoder)
        : dataDir_(std::move(dataDir)), kind_(std::move(kind)), decoder_(std::move(decoder)) {}

    Ptr Load(std::string_view path) {
        if (auto it = byPath_.find(path); it != byPath_.end()) {
            Entry& entry = *it->second;
            if (entry.asset || !entry.retryable || entry.stamp == StampOf(entry.file))
                return entry.asset;
            Read(entry);  // the file changed since it failed
            return entry.asset;
        }
        const std::string key = NormalizeAssetPath(path);
        std::shared_ptr<Entry> entry;
        if (auto same = byKey_.find(key); !key.empty() && same != byKey_.end()) {
            entry = same->second;
        } else {
            entry = std::make_shared<Entry>();
            entry->key = key;
            if (key.empty()) {
                Log::Error(kind_ + " '" + std::string(path) +
                           "' is not a file below the data folder");
            } else if (auto file = ResolveDataPath(dataDir_, key); !file) {
                Log::Error(kind_ + " " + file.error().message);
            } else {
                entry->file = *file;
                entry->retryable = true;
                Read(*entry);
            }
            if (!key.empty())
                byKey_.emplace(key, entry);
        }
        byPath_.emplace(std::string(path), entry);
        return entry->asset;
    }

    // The asset cached under `key` without touching the disk; null when there is none.
    Ptr Find(std::string_view key) const {
        auto it = byKey_.find(key);
        return it == byKey_.end() ? nullptr : it->second->asset;
    }
    // Caches an asset made elsewhere (a download, say) unless the key is taken; returns the asset
    // now cached under the key.
    Ptr Insert(std::string_view key, Ptr asset) {
        if (!asset)
            return Find(key);
        if (auto it = byKey_.find(key); it != byKey_.end() && it->second->asset)
            return it->second->asset;
        Drop(key);  // a failed load of that key gives way
        auto entry = std::make_shared<Entry>();
        entry->key = std::string(key);
        entry->asset = std::move(asset);
        byKey_.insert_or_assign(entry->key, entry);
        byPath_.insert_or_assign(entry->key, entry);
        return entry->asset;
    }
    void Drop(std::string_view key) {
        std::erase_if(byPath_, [&](const auto& e) { return e.second->key == key; });
        if (auto it = byKey_.find(key); it != byKey_.end())
            byKey_.erase(it);
    }
    void Clear() {
        byPath_.clear();
        byKey_.clear();
    }
    // Lets go of the assets nothing but the cache holds (they are read again when asked for);
    // returns how many went.
    std::size_t DropUnused() {
        std::size_t dropped = 0;
        for (auto it = byKey_.begin(); it != byKey_.end();) {
            const Ptr& asset = it->second->asset;
            if (asset && asset.use_count() == 1) {
                const std::string key = it->first;
                std::erase_if(byPath_, [&](const auto& e) { return e.second->key == key; });
                it = byKey_.erase(it);
                ++dropped;
            } else {
                ++it;
            }
        }
        return dropped;
    }
    // Lets go of the asset asked for by `path` if nothing but the cache holds it (it is read
    // again when asked for); returns whether it went.
    bool DropIfUnused(std::string_view path) {
        auto it = byPath_.find(path);
        if (it == byPath_.end() || !it->second->asset || it->second->asset.use_count() != 1)
            return false;
        const std::string key = it->second->key;
        std::erase_if(byPath_, [&](const auto& e) { return e.second->key == key; });
        byKey_.erase(key);
        return true;
    }
    // Assets held (failed paths are not counted).
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& [key, entry] : byKey_)
            n += entry->asset != nullptr;
        return n;
    }
    const std::filesystem::path& dataFolder() const { return dataDir_; }

  private:
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Entry {
        std::string key;
        std::filesystem::path file;
        Ptr asset;
        bool retryable = false;  // a path below the data folder: its file may appear or change
        Stamp stamp;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Map = std::unordered_map<std::string, std::shared_ptr<Entry>, Hash, std::equal_to<>>;

    static Stamp StampOf(const std::filesystem::path& file) {
        std::error_code ec;
        Stamp s;
        s.size = std::filesystem::file_size(file, ec);
        if (ec)
            return {};
        s.time = std::filesystem::last_write_time(file, ec);
        s.exists = !ec;
        return s;
    }

    void Read(Entry& entry) {
        entry.stamp = StampOf(entry.file);
        ReadResult file = files::ReadAll(entry.file);
        if (!file) {
            Log::Error(kind_ + " " + entry.key + ": " + file.error);
            return;
        }
        entry.asset = decoder_(file.data, entry.key);
    }

    std::filesystem::path dataDir_;
    std::string kind_;
    Decoder decoder_;
    Map byPath_;
    Map byKey_;
};

}  // namespace engine
