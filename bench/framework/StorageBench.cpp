// Storage get/set over 100 keys against std::unordered_map in the same run.

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/storage/Storage.h"

namespace {

// Returns "player.stat.0" to "player.stat.99". The benchmarks build them before their loops, so no
// timed iteration pays for making a key.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) {
        keys.push_back("player.stat." + std::to_string(i));
    }
    return keys;
}

void BM_StorageGetInt(benchmark::State& state) {
    const auto keys = Keys();
    framework::Storage::Data store;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        store.SetInt(keys[i], static_cast<int>(i));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // The stored values are 0 to 99, so the fallback -1 cannot be mistaken for one of them.
        benchmark::DoNotOptimize(store.GetInt(keys[i], -1));
        // Walks the keys in order and goes from 99 back to 0.
        i = (i + 1) % keys.size();
    }
}

void BM_StorageSetInt(benchmark::State& state) {
    const auto keys = Keys();
    framework::Storage::Data store;
    // Every key is stored beforehand, so the timed calls replace values and do not insert new
    // keys.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        store.SetInt(keys[i], static_cast<int>(i));
    }
    std::size_t i = 0;
    int v = 0;
    for (auto _ : state) {
        store.SetInt(keys[i], ++v);
        i = (i + 1) % keys.size();
    }
    benchmark::DoNotOptimize(store.GetInt(keys[0], 0));
}

void BM_UnorderedMapGetInt(benchmark::State& state) {
    const auto keys = Keys();
    std::unordered_map<std::string, int> map;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        map[keys[i]] = static_cast<int>(i);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto it = map.find(keys[i]);
        // Gives -1 for a missing key, to match the fallback passed to GetInt in the Storage
        // benchmark.
        benchmark::DoNotOptimize(it == map.end() ? -1 : it->second);
        i = (i + 1) % keys.size();
    }
}

void BM_UnorderedMapSetInt(benchmark::State& state) {
    const auto keys = Keys();
    std::unordered_map<std::string, int> map;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        map[keys[i]] = static_cast<int>(i);
    }
    std::size_t i = 0;
    int v = 0;
    for (auto _ : state) {
        // The key is already present, so this looks it up and overwrites the value without adding
        // a node.
        map[keys[i]] = ++v;
        i = (i + 1) % keys.size();
    }
    benchmark::DoNotOptimize(map.size());
}

}  // namespace

// BenchMain.cpp finds the four results by these exact names; after a rename its ratio would
// silently be left out.
BENCHMARK(BM_StorageGetInt);
BENCHMARK(BM_UnorderedMapGetInt);
BENCHMARK(BM_StorageSetInt);
BENCHMARK(BM_UnorderedMapSetInt);
