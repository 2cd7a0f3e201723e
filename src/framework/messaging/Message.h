#pragma once

// The framework's typed publish/subscribe bus, reached through the running engine.
//
//   struct MyMessage : framework::IMessage { int value = 0; };
//   class Listener : public framework::IMessageReceiver<MyMessage> {
//       void OnReceiveMessage(const MyMessage& m) override { ... }
//   };
//   framework::Message::Subscribe<MyMessage>(&listener);
//   framework::Message::Send(MyMessage{.value = 3});
//
// Each engine has its own bus (MessageBus.h tells the order of delivery and what a reset does).
// Receivers are plain, non-owning pointers: a receiver must unsubscribe before it dies. Without a
// running engine there is no bus: subscriptions are ignored and sends reach nobody.
//
// Main thread only; no locking.

#include "framework/messaging/IMessage.h"
#include "framework/messaging/MessageBus.h"

namespace framework {

class Message {
  public:
    template <class T>
    using MessageInternal = MessageChannel<T>;

    // The running engine's bus (made on first use), or null without a running engine.
    static MessageBus* bus();
    // The running engine's bus when it was made, else null.
    static MessageBus* existingBus();

    template <class T>
    static void Subscribe(IMessageReceiver<T>* listener) {
        if (MessageBus* b = bus()) {
            b->Subscribe<T>(listener);
        }
    }

    template <class T>
    static void PermanentSubscribe(IMessageReceiver<T>* listener) {
        if (MessageBus* b = bus()) {
            b->PermanentSubscribe<T>(listener);
        }
    }

    // Removes the first occurrence from the ordinary list, then the first occurrence from the
    // permanent list.
    template <class T>
    static void Unsubscribe(IMessageReceiver<T>* listener) {
        if (MessageBus* b = existingBus()) {
            b->Unsubscribe<T>(listener);
        }
    }

    template <class T>
    static void Send(const T& message) {
        if (MessageBus* b = existingBus()) {
            b->Send(message);
        }
    }

    // The type's channel in the running engine's bus, when it was made.
    template <class T>
    static MessageChannel<T>* Channel() {
        MessageBus* b = existingBus();
        return b ? b->FindChannel<T>() : nullptr;
    }
};

}  // namespace framework
