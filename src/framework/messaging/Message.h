#pragma once

// The framework's typed publish/subscribe bus.
//
//   struct MyMessage : framework::IMessage { int value = 0; };
//   class Listener : public framework::IMessageReceiver<MyMessage> {
//       void OnReceiveMessage(const MyMessage& m) override { ... }
//   };
//   framework::Message::Subscribe<MyMessage>(&listener);
//   framework::Message::Send(MyMessage{.value = 3});
//
// Each message type has two receiver lists: ordinary receivers (dropped whenever a
// ResetMessageSystemMessage is sent, once per scene load) and permanent ones. A send walks the
// permanent list, then the ordinary list, each from the last entry down to the first, calling
// every receiver synchronously. Receivers are plain, non-owning pointers: a receiver must
// unsubscribe before it dies. Sends may nest; a receiver may subscribe or unsubscribe (itself or
// others) during a send. A send never allocates and never copies the message. A reset during a
// send of the same type ends that send's ordinary walk (its receivers have just been dropped).
//
// Main thread only; no locking.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace framework {

// Marker base of every message type. Message types are small value types.
struct IMessage {};

// A receiver of messages of type T. The message is passed by const reference: the receiver sees
// the sender's value and cannot change it.
template <class T>
class IMessageReceiver {
  public:
    virtual ~IMessageReceiver() = default;
    virtual void OnReceiveMessage(const T& message) = 0;
};

// Sent by the scene loader right after LoadingSceneMessage: every message type's ordinary list is
// emptied; permanent lists stay. Declared here because the bus itself reacts to it.
struct ResetMessageSystemMessage : IMessage {};

namespace detail {

// Every message type's state registers itself here on first use so that tests can bring the bus
// back to its start-up state (Message::ResetAllForTests).
class MessageRegistry {
  public:
    // phase 0: empty both lists; phase 1: register the type's reset handler again.
    using ClearFunction = void (*)(int phase);
    static void Register(ClearFunction clear);
    static void ClearAll();
};

}  // namespace detail

class Message {
  public:
    // Per-message-type state (`Message.MessageInternal<T>`). It is constant-initialized
    // (no start-up order issues, no guard on the send path) and never destroyed, so receivers may
    // unsubscribe from static destructors at exit. The type's reset handler is registered with
    // ResetMessageSystemMessage on the type's first subscription or unsubscription (a send to a
    // type nobody ever subscribed to has nothing to reset).
    template <class T>
    class MessageInternal {
      public:
        using Receiver = IMessageReceiver<T>;

        static void AddListener(Receiver* listener) { Add(State().ordinary, listener); }
        static void AddPermanentListener(Receiver* listener) { Add(State().permanent, listener); }
        // Removes the first occurrence from the ordinary list; absence is ignored.
        static void RemoveListener(Receiver* listener) { RemoveFirst(State().ordinary, listener); }
        static void RemovePermanentListener(Receiver* listener) {
            RemoveFirst(State().permanent, listener);
        }

        static void Send(const T& message) {
            StateData& state = s_Holder.state;
            if (!state.permanent.items.empty()) {
                Walk(message, state.permanent);
            }
            // The ordinary list is read anew: a reset during the permanent walk has emptied it.
            Walk(message, state.ordinary);
        }

        // Read access for tests and diagnostics.
        static std::size_t receiverCount() { return s_Holder.state.ordinary.items.size(); }
        static std::size_t permanentReceiverCount() {
            return s_Holder.state.permanent.items.size();
        }

      private:
        friend class Message;

        // One receiver list. `stamp` changes with every change of the list, so that a walk
        // knows when it must read the list again: by k_ChangeStep for an added or removed entry,
        // in its upper bits (k_ResetStep) for a reset, after which a walk over the list stops.
        static constexpr std::uint64_t k_ChangeStep = 1;
        static constexpr std::uint64_t k_ResetStep = std::uint64_t{1} << 32;
        static constexpr std::uint64_t k_ResetMask = ~(k_ResetStep - 1);
        struct List {
            std::vector<Receiver*> items;
            std::uint64_t stamp = 0;
        };

        // Handles ResetMessageSystemMessage for type T: gives T a new, empty ordinary list.
        class ResetHandler final : public IMessageReceiver<ResetMessageSystemMessage> {
          public:
            constexpr ResetHandler() = default;
            void OnReceiveMessage(const ResetMessageSystemMessage&) override { ResetOrdinary(); }
        };

        struct StateData {
            List permanent;
            List ordinary;
            bool registered = false;
            ResetHandler resetHandler;
        };

        // Keeps the state without ever destroying it.
        struct Holder {
            constexpr Holder() : state() {}
            ~Holder() {}
            union {
                StateData state;
            };
        };

        static inline constinit Holder s_Holder{};

        // The state, with the reset handler registered.
        static StateData& State() {
            StateData& state = s_Holder.state;
            if (!state.registered) [[unlikely]] {
                Register(state);
            }
            return state;
        }

        static void Register(StateData& state) {
            state.registered = true;
            if constexpr (std::is_same_v<T, ResetMessageSystemMessage>) {
                // Its own handler goes into its own permanent list.
                Add(state.permanent, &state.resetHandler);
            } else {
                Message::MessageInternal<ResetMessageSystemMessage>::AddPermanentListener(
                    &state.resetHandler);
            }
            detail::MessageRegistry::Register(&ClearForTests);
        }

        // An entry was added or removed. The change count wraps within the lower 32 bits, so it
        // never reads as a reset.
        static void Changed(List& list) {
            list.stamp = (list.stamp & k_ResetMask) | ((list.stamp + k_ChangeStep) & ~k_ResetMask);
        }
        static void Reset(List& list) {
            list.items.clear();
            list.stamp = (list.stamp & k_ResetMask) + k_ResetStep;
        }

        static void Add(List& list, Receiver* listener) {
            list.items.push_back(listener);
            Changed(list);
        }

        static void RemoveFirst(List& list, Receiver* listener) {
            for (std::size_t i = 0; i < list.items.size(); ++i) {
                if (list.items[i] == listener) {
                    list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(i));
                    Changed(list);
                    return;
                }
            }
        }

        // The walk of one list: from the last index down to 0, reading the entry at each index at
        // that moment (the list is read again only when a receiver changed it). Null entries are
        // removed where they are found. No copy is made, so receivers added during the walk land
        // behind it and are not called by it.
        static void Walk(const T& message, List& list) {
            Receiver* const* data = list.items.data();
            Receiver* const* at = data + list.items.size();
            std::uint64_t stamp = list.stamp;
            while (at != data) {
                --at;
                Receiver* receiver = *at;
                if (receiver == nullptr) [[unlikely]] {
                    const auto index = at - data;
                    list.items.erase(list.items.begin() + index);
                    Changed(list);
                    stamp = list.stamp;
                    data = list.items.data();
                    at = data + index;
                    continue;
                }
                receiver->OnReceiveMessage(message);
                if (list.stamp != stamp) [[unlikely]] {
                    if (((list.stamp ^ stamp) & k_ResetMask) != 0) {
                        return;  // a reset dropped the receivers of this walk
                    }
                    const auto index = static_cast<std::size_t>(at - data);
                    data = list.items.data();
                    const std::size_t count = list.items.size();
                    // Entries were removed: go on from the current end.
                    at = data + (index > count ? count : index);
                    stamp = list.stamp;
                }
            }
        }

        static void ResetOrdinary() {
            StateData& state = s_Holder.state;
            // Emptied in place: the same as a new list, and the capacity is kept so that the
            // next subscriptions do not allocate.
            Reset(state.ordinary);
        }

        static void ClearForTests(int phase) {
            StateData& state = s_Holder.state;
            if (phase == 0) {
                Reset(state.ordinary);
                Reset(state.permanent);
            } else if constexpr (std::is_same_v<T, ResetMessageSystemMessage>) {
                Add(state.permanent, &state.resetHandler);
            } else {
                Message::MessageInternal<ResetMessageSystemMessage>::AddPermanentListener(
                    &state.resetHandler);
            }
        }
    };

    template <class T>
    static void Subscribe(IMessageReceiver<T>* listener) {
        MessageInternal<T>::AddListener(listener);
    }

    template <class T>
    static void PermanentSubscribe(IMessageReceiver<T>* listener) {
        MessageInternal<T>::AddPermanentListener(listener);
    }

    // Removes the first occurrence from the ordinary list, then the first occurrence from the
    // permanent list.
    template <class T>
    static void Unsubscribe(IMessageReceiver<T>* listener) {
        MessageInternal<T>::RemoveListener(listener);
        MessageInternal<T>::RemovePermanentListener(listener);
    }

    template <class T>
    static void Send(const T& message) {
        MessageInternal<T>::Send(message);
    }

    // Tests only: empties every list of every type used so far (the reset handlers of the types
    // stay registered), as at start-up.
    static void ResetAllForTests();
};

}  // namespace framework
