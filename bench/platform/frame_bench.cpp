// One headless frame over 1,000 objects with 3 updating components each, against a plain loop
// making the same virtual calls over a std::vector. Goal: engine frame / plain loop <= 1.5.
#include <benchmark/benchmark.h>

#include <memory>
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

}  // namespace

BENCHMARK(BM_EngineFrame);
BENCHMARK(BM_PlainLoop);

int main(int argc, char** argv) {
    bench::BenchProgram program(argc, argv);
    if (!program.Run())
        return 1;
    program.Ratio("engine frame / plain virtual loop, 1,000 objects x 3 components",
                  "BM_EngineFrame", "BM_PlainLoop", 1.5);
    return program.ExitStatus();
}
