#pragma once

// Receivers for the message benchmark. Their classes live in BenchReceivers.cpp so that the
// compiler cannot see through the calls: both the bus and the peer loop make real virtual calls
// to the same out-of-line body.

#include <memory>

#include "framework/messaging/Message.h"

namespace bench {

struct BenchMessage : framework::IMessage {
    int value = 1;
};

// The peer's interface: a plain observer called directly over a std::vector.
class DirectReceiver {
  public:
    virtual ~DirectReceiver() = default;
    virtual void OnReceive(const BenchMessage& m) = 0;
};

std::unique_ptr<framework::IMessageReceiver<BenchMessage>> MakeBusReceiver();
std::unique_ptr<DirectReceiver> MakeDirectReceiver();

}  // namespace bench
