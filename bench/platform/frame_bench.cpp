// One headless frame over 1,000 objects with 3 updating components each, against a plain loop
// making the same virtual calls over a std::vector. Goal: engine frame / plain loop <= 1.5.
// Also the cost of finding an engine service among 32 (components do it several times a frame),
// against a hash table keyed by the type, as the engine once kept them.
#include <benchmark/benchmark.h>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BenchProgram.h"
#include "FrameWork.h"
#include "platform/Engine.h"
#include "platform/backends/headless/HeadlessBackend.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kPerObject = 3;

void BM_EngineFrame(benchmark::State& state) {
    engine::EngineBackends b;
    b.video = std::make_unique<engine::HeadlessVideo>(1280, 720);
    engine::Engine eng(engine::EngineConfig{}, std::move(b));
    for (int i = 0; i < kObjects; ++i) {
        auto& o = eng.world().CreateObject("o");
        for (int k = 0; k < kPerObject; ++k)
            bench::AddCounter(o);
    }
    eng.Step(1.0f / 60.0f);  // starts, and drops the hooks the counters do not use
    for (auto _ : state)
        eng.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kObjects * kPerObject);
}

void BM_PlainLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::PlainUpdatable>> items;
    for (int i = 0; i < kObjects * kPerObject; ++i)
        items.push_back(bench::MakePlainCounter());
    for (auto _ : state)
        for (auto& item : items)
            item->Update();
    state.SetItemsProcessed(state.iterations() * kObjects * kPerObject);
}

template <int N>
class NumberedService final : public engine::EngineService {};

constexpr int kServices = 32;

// Makes the numbered services 0..kServices-1 in order and looks up the first, a middle one and
// the last made.
template <class Lookup, int... N>
void LookUpServices(benchmark::State& state, Lookup&& lookup, std::integer_sequence<int, N...>) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup.template operator()<NumberedService<0>>());
        benchmark::DoNotOptimize(lookup.template operator()<NumberedService<kServices / 2>>());
        benchmark::DoNotOptimize(lookup.template operator()<NumberedService<kServices - 1>>());
    }
    state.SetItemsProcessed(state.iterations() * 3);
}

void BM_ServiceLookup(benchmark::State& state) {
    engine::Engine eng(engine::EngineConfig{}, engine::EngineBackends{});
    const auto make = [&]<int... N>(std::integer_sequence<int, N...>) {
        (eng.Service<NumberedService<N>>(), ...);
    };
    make(std::make_integer_sequence<int, kServices>());
    LookUpServices(
        state, [&]<class T>() -> T& { return eng.Service<T>(); },
        std::make_integer_sequence<int, kServices>());
}

void BM_TypeIndexMapLookup(benchmark::State& state) {
    std::unordered_map<std::type_index, std::unique_ptr<engine::EngineService>> services;
    const auto make = [&]<int... N>(std::integer_sequence<int, N...>) {
        (services.emplace(typeid(NumberedService<N>), std::make_unique<NumberedService<N>>()), ...);
    };
    make(std::make_integer_sequence<int, kServices>());
    LookUpServices(
        state, [&]<class T>() -> T& { return static_cast<T&>(*services.find(typeid(T))->second); },
        std::make_integer_sequence<int, kServices>());
}

}  // namespace

BENCHMARK(BM_EngineFrame);
BENCHMARK(BM_PlainLoop);
BENCHMARK(BM_ServiceLookup);
BENCHMARK(BM_TypeIndexMapLookup);

int main(int argc, char** argv) {
    bench::BenchProgram program(argc, argv);
    if (!program.Run())
        return 1;
    program.Ratio("engine frame / plain virtual loop, 1,000 objects x 3 components",
                  "BM_EngineFrame", "BM_PlainLoop", 1.5);
    program.Ratio("service lookup among 32 / hash table by type", "BM_ServiceLookup",
                  "BM_TypeIndexMapLookup");
    return program.ExitStatus();
}
