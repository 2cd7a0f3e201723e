#pragma once

// One engine's message bus: a channel per message type, each with two receiver lists, ordinary
// and permanent. The Message facade (Message.h) reaches the running engine's bus.
//
// A send walks the permanent list, then the ordinary list (read anew after the first walk), each
// from the last entry down to the first, reading the entry at each index when the walk gets
// there. Nothing is copied, so a receiver may subscribe or unsubscribe during a send: one added
// lands behind the walk and is not called by it; one removed before its turn is not called.
// Null entries are removed where a walk finds them. A send never allocates. A walk over more than
// one entry marks its list as walked, so that a reset inside a call keeps the list until the walk
// is done; a walk over a single entry reads nothing of the list after its call and skips that.
//
// A reset (ResetMessageSystemMessage, once per scene load) gives every type a new, empty ordinary
// list. A walk that was going over the old list goes on to its end, so every receiver of a send
// that started a scene load gets that message; only receivers that unsubscribe after the reset
// (as a receiver must before it is destroyed) are skipped.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/messaging/IMessage.h"
#include "platform/EngineService.h"

namespace framework {

namespace detail {

class MessageChannelBase {
  public:
    virtual ~MessageChannelBase() = default;
};

// A distinct address per message type, the key of its channel.
template <class T>
inline constexpr char k_MessageTypeKey = 0;

}  // namespace detail

// The receiver lists of one message type (`Message.MessageInternal<T>`).
template <class T>
class MessageChannel final : public detail::MessageChannelBase {
  public:
    using Receiver = IMessageReceiver<T>;

    MessageChannel() = default;
    MessageChannel(const MessageChannel&) = delete;
    MessageChannel& operator=(const MessageChannel&) = delete;

    void AddListener(Receiver* listener) { m_Ordinary->items.push_back(listener); }
    void AddPermanentListener(Receiver* listener) { m_Permanent.items.push_back(listener); }
    // Removes the first occurrence from the ordinary list (absence is ignored); a walk still
    // going over an ordinary list that a reset replaced skips it too.
    void RemoveListener(Receiver* listener) {
        RemoveFirst(*m_Ordinary, listener);
        for (const auto& retired : m_Retired) {
            const auto it = std::find(retired->items.begin(), retired->items.end(), listener);
            if (it != retired->items.end()) {
                *it = nullptr;
            }
        }
    }
    void RemovePermanentListener(Receiver* listener) { RemoveFirst(m_Permanent, listener); }

    void Send(const T& message) {
        // Most types have no permanent receivers.
        if (!m_Permanent.items.empty()) [[unlikely]] {
            Walk(message, m_Permanent);
        }
        // Read anew: a reset during the permanent walk has replaced it.
        Walk(message, *m_Ordinary);
    }

    // Gives the ordinary list a new, empty one.
    void ResetOrdinary() {
        if (m_Ordinary->walks == 0) {
            // Emptied in place, which is the same as a new list; the capacity is kept so that
            // the next subscriptions do not allocate.
            m_Ordinary->items.clear();
            return;
        }
        m_Ordinary->retired = true;
        m_Retired.push_back(std::move(m_Ordinary));
        m_Ordinary = std::make_unique<List>();
    }

    // Receives ResetMessageSystemMessage for this type (registered once, when the channel is
    // made).
    IMessageReceiver<ResetMessageSystemMessage>& resetHandler() { return m_ResetHandler; }

    std::size_t receiverCount() const { return m_Ordinary->items.size(); }
    std::size_t permanentReceiverCount() const { return m_Permanent.items.size(); }

  private:
    struct List {
        std::vector<Receiver*> items;
        int walks = 0;         // sends walking this list right now
        bool retired = false;  // replaced by a reset while walked; kept until the walks end
    };

    class ResetHandler final : public IMessageReceiver<ResetMessageSystemMessage> {
      public:
        explicit ResetHandler(MessageChannel& channel) : m_Channel(channel) {}
        void OnReceiveMessage(const ResetMessageSystemMessage&) override {
            m_Channel.ResetOrdinary();
        }

      private:
        MessageChannel& m_Channel;
    };

    // Counts a walk on its list and lets a retired list go when its last walk ends (also when a
    // receiver's error ends the walk).
    class WalkScope {
      public:
        WalkScope(MessageChannel& channel, List& list) : m_Channel(channel), m_List(list) {
            ++m_List.walks;
        }
        ~WalkScope() {
            if (--m_List.walks == 0 && m_List.retired) [[unlikely]] {
                m_Channel.LetGo(m_List);
            }
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

      private:
        MessageChannel& m_Channel;
        List& m_List;
    };

    // Out of the walk's way: sends go through Walk many times a frame, a reset once a scene.
    [[gnu::noinline]] void LetGo(List& retired) {
        std::erase_if(m_Retired,
                      [&retired](const std::unique_ptr<List>& l) { return l.get() == &retired; });
    }
    [[gnu::noinline]] static void EraseAt(List& list, std::size_t index) {
        list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(index));
    }

    static void RemoveFirst(List& list, Receiver* listener) {
        const auto it = std::find(list.items.begin(), list.items.end(), listener);
        if (it != list.items.end()) {
            list.items.erase(it);
        }
    }

    [[gnu::always_inline]] void Walk(const T& message, List& list) {
        const std::size_t count = list.items.size();
        if (count == 0) {
            return;
        }
        if (count == 1) [[likely]] {
            // The walk's only call: nothing of the list is read after it, so the walk needs no
            // protection from a reset inside the call.
            Receiver* receiver = list.items[0];
            if (receiver == nullptr) [[unlikely]] {
                EraseAt(list, 0);
                return;
            }
            receiver->OnReceiveMessage(message);
            return;
        }
        WalkMany(message, list, count);
    }

    void WalkMany(const T& message, List& list, std::size_t count) {
        const WalkScope scope(*this, list);
        std::size_t index = count;
        while (index > 0) {
            --index;
            Receiver* receiver = list.items[index];
            if (receiver == nullptr) [[unlikely]] {
                if (!list.retired) {
                    EraseAt(list, index);
                }
                continue;
            }
            receiver->OnReceiveMessage(message);
            // Entries removed by the receiver: go on from the current end.
            index = std::min(index, list.items.size());
        }
    }

    List m_Permanent;
    std::unique_ptr<List> m_Ordinary = std::make_unique<List>();
    std::vector<std::unique_ptr<List>> m_Retired;
    ResetHandler m_ResetHandler{*this};
};

class MessageBus final : public engine::EngineService {
  public:
    // The type's channel, made on first use; a new channel registers its reset handler with the
    // permanent receivers of ResetMessageSystemMessage.
    template <class T>
    MessageChannel<T>& Channel() {
        if (MessageChannel<T>* channel = FindChannel<T>()) {
            return *channel;
        }
        auto made = std::make_unique<MessageChannel<T>>();
        MessageChannel<T>& channel = *made;
        m_Channels.push_back(Slot{&detail::k_MessageTypeKey<T>, std::move(made)});
        if constexpr (std::is_same_v<T, ResetMessageSystemMessage>) {
            channel.AddPermanentListener(&channel.resetHandler());
        } else {
            Channel<ResetMessageSystemMessage>().AddPermanentListener(&channel.resetHandler());
        }
        return channel;
    }
    // The type's channel when it was made, else null.
    template <class T>
    MessageChannel<T>* FindChannel() {
        const void* key = &detail::k_MessageTypeKey<T>;
        for (const Slot& slot : m_Channels) {
            if (slot.key == key) [[likely]] {
                return static_cast<MessageChannel<T>*>(slot.channel.get());
            }
        }
        return nullptr;
    }

    template <class T>
    void Subscribe(IMessageReceiver<T>* listener) {
        Channel<T>().AddListener(listener);
    }
    template <class T>
    void PermanentSubscribe(IMessageReceiver<T>* listener) {
        Channel<T>().AddPermanentListener(listener);
    }
    // The first occurrence from the ordinary list, then the first from the permanent list.
    template <class T>
    void Unsubscribe(IMessageReceiver<T>* listener) {
        if (MessageChannel<T>* channel = FindChannel<T>()) {
            channel->RemoveListener(listener);
            channel->RemovePermanentListener(listener);
        }
    }
    // A type nobody subscribed to has nobody to call.
    template <class T>
    void Send(const T& message) {
        if (MessageChannel<T>* channel = FindChannel<T>()) {
            channel->Send(message);
        }
    }

  private:
    // A program has a handful of message types: comparing their keys in a row is cheaper than
    // hashing. Each key sits beside its channel, so a lookup reads one array.
    struct Slot {
        const void* key;
        std::unique_ptr<detail::MessageChannelBase> channel;
    };
    std::vector<Slot> m_Channels;
};

}  // namespace framework
