/*
 * Defines one receiver for the message bus and one for direct calls, both adding the message's
 * value to a sum, so a difference in time comes from the way the call arrives.
 */
#include "BenchReceivers.h"

namespace bench {
namespace {

class BusReceiver final : public framework::IMessageReceiver<BenchMessage> {
  public:
    void OnReceiveMessage(const BenchMessage& m) override { sum += m.value; }
    long long sum = 0;
};

class DirectImpl final : public DirectReceiver {
  public:
    void OnReceive(const BenchMessage& m) override { sum += m.value; }
    long long sum = 0;
};

}  // namespace

std::unique_ptr<framework::IMessageReceiver<BenchMessage>> MakeBusReceiver() {
    return std::make_unique<BusReceiver>();
}

std::unique_ptr<DirectReceiver> MakeDirectReceiver() {
    return std::make_unique<DirectImpl>();
}

}  // namespace bench
