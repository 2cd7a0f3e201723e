// A message send to 1, 10 and 100 receivers against direct virtual calls over a std::vector of
// receivers doing the same work, in the same run. Goal: send / direct <= 1.3.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchReceivers.h"
#include "framework/messaging/Message.h"

namespace {

using bench::BenchMessage;

// An engine's bus, as the Message facade reaches it.
void BM_MessageSend(benchmark::State& state) {
    framework::MessageBus bus;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<framework::IMessageReceiver<BenchMessage>>> receivers;
    for (std::size_t i = 0; i < count; ++i) {
        receivers.push_back(bench::MakeBusReceiver());
        bus.Subscribe<BenchMessage>(receivers.back().get());
    }
    BenchMessage message;
    for (auto _ : state) {
        bus.Send(message);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

void BM_DirectVirtualCalls(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<bench::DirectReceiver>> owners;
    // Raw pointers for the timed loop; the owners vector only keeps the receivers alive.
    std::vector<bench::DirectReceiver*> receivers;
    for (std::size_t i = 0; i < count; ++i) {
        owners.push_back(bench::MakeDirectReceiver());
        receivers.push_back(owners.back().get());
    }
    BenchMessage message;
    for (auto _ : state) {
        for (bench::DirectReceiver* r : receivers) {
            r->OnReceive(message);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

}  // namespace

// The argument becomes part of the name, as in "BM_MessageSend/10". BenchMain.cpp looks the
// results up by these names, so a changed count or name has to be changed there too.
BENCHMARK(BM_MessageSend)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_DirectVirtualCalls)->Arg(1)->Arg(10)->Arg(100);
