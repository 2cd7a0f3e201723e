// One headless frame over 1,000 objects with 3 updating components each, against a plain loop
// making the same virtual calls over a std::vector.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/backends/headless/HeadlessBackend.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kPerObject = 3;

// The increment goes through DoNotOptimize so that the compiler has to carry out each update.
// PlainCounter has the same body, which leaves the way Update is reached as the difference between
// the two benchmarks.
struct Counter : engine::Component {
    ENGINE_COMPONENT(Counter)
  public:
    int value = 0;

  protected:
    void Update() override { benchmark::DoNotOptimize(++value); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainCounter final : PlainBase {
    int value = 0;
    void Update() override { benchmark::DoNotOptimize(++value); }
};

// Filled by RatioReporter and read by main after the run. Both benchmarks keep the default time
// unit, nanoseconds; a different unit on just one of them would distort the ratio.
double g_engineNs = 0;
double g_plainNs = 0;

void BM_EngineFrame(benchmark::State& state) {
    engine::EngineBackends b;
    b.video = std::make_unique<engine::HeadlessVideo>(1280, 720);
    engine::Engine eng(engine::EngineConfig{}, std::move(b));
    for (int i = 0; i < kObjects; ++i) {
        auto& o = eng.world().CreateObject("o");
        for (int k = 0; k < kPerObject; ++k)
            o.AddComponent<Counter>();
    }
    eng.Step(1.0f / 60.0f);  // starts, and drops the hooks the counters do not use
    for (auto _ : state)
        eng.Step(1.0f / 60.0f);
    // One frame counts as 1000 * 3 = 3000 items, so the reported rate is component updates per
    // second, as in the plain loop.
    state.SetItemsProcessed(state.iterations() * kObjects * kPerObject);
}

void BM_PlainLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    // Creates 3000 counters, each in its own allocation and called through its base class, to
    // equal the number of updates in one engine frame.
    for (int i = 0; i < kObjects * kPerObject; ++i)
        items.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state)
        for (auto& item : items)
            item->Update();
    state.SetItemsProcessed(state.iterations() * kObjects * kPerObject);
}

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const double ns = r.GetAdjustedRealTime();
            // Matches part of the name, so a suffix added by the library, for instance for
            // repetitions, does not break the lookup.
            if (r.benchmark_name().find("EngineFrame") != std::string::npos)
                g_engineNs = ns;
            if (r.benchmark_name().find("PlainLoop") != std::string::npos)
                g_plainNs = ns;
        }
    }
};

}  // namespace

BENCHMARK(BM_EngineFrame);
BENCHMARK(BM_PlainLoop);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The time stays 0 when a filter leaves the plain loop out, and the division is then skipped.
    if (g_plainNs > 0)
        std::printf("engine frame / plain loop: %.2f (goal <= 2)\n", g_engineNs / g_plainNs);
    benchmark::Shutdown();
    return 0;
}
