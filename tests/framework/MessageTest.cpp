/*
 * Exercises typed message passing through the static Message calls: receivers join a message
 * type's ordinary or permanent list, and Send walks the permanent list first, then the ordinary
 * one from the newest entry down. Most tests subscribe Recorder objects that share one log, send a
 * message and compare the log with the expected call order. An action hooked into a recorder
 * changes subscriptions, resets the system, throws or sends again while the outer walk is still
 * running, which is where the index and list rules matter. The remaining tests cover the bus that
 * belongs to an engine, the fields of framework messages and sends that must not allocate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "FrameworkTest.h"
#include "framework/messaging/Message.h"
#include "framework/messaging/Messages.h"
#include "support/TestSupport.h"

using framework::IMessage;
using framework::IMessageReceiver;
using framework::Message;
using framework::MessageBus;
using framework::ResetMessageSystemMessage;

namespace {

// The value lets a test see that the content arrives, while Pong is a second type whose receivers
// are kept apart from those of Ping.
struct Ping : IMessage {
    int value = 0;
};
struct Pong : IMessage {};

// Records its name into a shared log and can run an action on receipt.
template <class T>
class Recorder : public IMessageReceiver<T> {
  public:
    Recorder(std::string name, std::vector<std::string>& log)
        : m_Name(std::move(name)), m_Log(log) {}
    // Logs and counts before running the action, so a nested send or a throwing action finds this
    // call already recorded. The expected logs below depend on that order.
    void OnReceiveMessage(const T&) override {
        m_Log.push_back(m_Name);
        ++calls;
        // Calling an empty std::function throws std::bad_function_call, so a recorder without an
        // action has to skip the call.
        if (action) {
            action();
        }
    }
    int calls = 0;
    std::function<void()> action;

  private:
    std::string m_Name;
    // Held by reference so that several recorders interleave their names in one vector, which must
    // outlive them.
    std::vector<std::string>& m_Log;
};

using PingRecorder = Recorder<Ping>;

class MessageTest : public framework_test::FrameworkTest {
  protected:
    // A member of the fixture, so it outlives the recorders declared inside the test bodies.
    std::vector<std::string> log;
};

}  // namespace

TEST_F(MessageTest, PermanentFirstThenMostRecentOrdinaryFirst) {
    PingRecorder a("A", log), b("B", log), c("C", log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&b);
    // C goes into the permanent list and is called before the ordinary list [A, B] is walked from
    // index 1 down to 0.
    Message::PermanentSubscribe<Ping>(&c);
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(MessageTest, MessageValueReachesReceiver) {
    struct ValueReceiver : IMessageReceiver<Ping> {
        void OnReceiveMessage(const Ping& m) override { got = m.value; }
        int got = 0;
    } r;
    Message::Subscribe<Ping>(&r);
    Ping p;
    p.value = 42;
    Message::Send(p);
    EXPECT_EQ(r.got, 42);
}

// Subscribing does not filter duplicates, so the list is [A, A] and the first send gives 2 calls.
// Each Unsubscribe takes out one entry: the next send brings the total to 3, and the last one
// finds nobody and leaves it at 3.
TEST_F(MessageTest, DoubleSubscriptionIsCalledTwiceAndOneUnsubscribeLeavesOne) {
    PingRecorder a("A", log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&a);
    Message::Send(Ping{});
    EXPECT_EQ(a.calls, 2);
    Message::Unsubscribe<Ping>(&a);
    Message::Send(Ping{});
    EXPECT_EQ(a.calls, 3);
    Message::Unsubscribe<Ping>(&a);
    Message::Send(Ping{});
    EXPECT_EQ(a.calls, 3);
}

TEST_F(MessageTest, UnsubscribeRemovesFromOrdinaryThenPermanent) {
    PingRecorder a("A", log);
    Message::Subscribe<Ping>(&a);
    // The same receiver now sits in both lists, so a send at this point would call it twice.
    Message::PermanentSubscribe<Ping>(&a);
    Message::Unsubscribe<Ping>(&a);  // removes both first occurrences
    Message::Send(Ping{});
    EXPECT_EQ(a.calls, 0);
    Message::Unsubscribe<Ping>(&a);  // absence is ignored
}

TEST_F(MessageTest, NullReceiverIsRemovedSilentlyDuringSend) {
    PingRecorder a("A", log);
    Message::Subscribe<Ping>(nullptr);
    Message::Subscribe<Ping>(&a);
    Message::PermanentSubscribe<Ping>(nullptr);
    // receiverCount covers the ordinary list only: the null entry and A make 2, and the permanent
    // null is not included.
    EXPECT_EQ(Message::Channel<Ping>()->receiverCount(), 2u);
    Message::Send(Ping{});
    EXPECT_EQ(a.calls, 1);
    // The send took the null entries out of both lists as it went, leaving A alone in the ordinary
    // list and nothing in the permanent one.
    EXPECT_EQ(Message::Channel<Ping>()->receiverCount(), 1u);
    EXPECT_EQ(Message::Channel<Ping>()->permanentReceiverCount(), 0u);
}

TEST_F(MessageTest, ResetDropsOrdinaryReceiversOfEveryTypeButKeepsPermanentOnes) {
    PingRecorder ordinaryPing("op", log), permanentPing("pp", log);
    Recorder<Pong> ordinaryPong("opong", log), permanentPong("ppong", log);
    Message::Subscribe<Ping>(&ordinaryPing);
    Message::PermanentSubscribe<Ping>(&permanentPing);
    Message::Subscribe<Pong>(&ordinaryPong);
    Message::PermanentSubscribe<Pong>(&permanentPong);

    // One reset message reaches the lists of every type in use, here both Ping and Pong, without
    // naming them.
    Message::Send(ResetMessageSystemMessage{});
    Message::Send(Ping{});
    Message::Send(Pong{});
    EXPECT_EQ(log, (std::vector<std::string>{"pp", "ppong"}));
}

// The reset empties the ordinary list of its own message type too, and does so before that list
// would be walked. A receiver that has to hear about resets must therefore subscribe permanently.
TEST_F(MessageTest, OrdinaryResetSubscriberIsNeverCalledPermanentOneIs) {
    Recorder<ResetMessageSystemMessage> ordinary("o", log), permanent("p", log);
    Message::Subscribe<ResetMessageSystemMessage>(&ordinary);
    Message::PermanentSubscribe<ResetMessageSystemMessage>(&permanent);
    Message::Send(ResetMessageSystemMessage{});
    EXPECT_EQ(ordinary.calls, 0);
    EXPECT_EQ(permanent.calls, 1);
}

TEST_F(MessageTest, ReceiverAddedDuringSendIsNotCalledByThatSend) {
    PingRecorder a("A", log), late("late", log);
    // The new entry is appended at index 1 while the walk stands at index 0 and moves downwards,
    // so this send never gets to it.
    a.action = [&] { Message::Subscribe<Ping>(&late); };
    Message::Subscribe<Ping>(&a);
    Message::Send(Ping{});
    EXPECT_EQ(late.calls, 0);
    // Without this the second send would subscribe late once more and leave it in the list twice.
    a.action = nullptr;
    Message::Send(Ping{});
    EXPECT_EQ(late.calls, 1);
}

TEST_F(MessageTest, ReceiverMayUnsubscribeItselfDuringSend) {
    PingRecorder a("A", log), b("B", log), c("C", log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&b);
    Message::Subscribe<Ping>(&c);
    // The list is [A, B, C] and B removes itself at index 1, giving [A, C]. The walk goes on to
    // index 0, which still holds A, so nobody is skipped or called twice.
    b.action = [&] { Message::Unsubscribe<Ping>(&b); };
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
    log.clear();
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"C", "A"}));
}

TEST_F(MessageTest, RemovingLowerEntryDuringSendShiftsTheWalkAsSpecified) {
    // List [A, B, C]; the walk calls C (index 2), then B (index 1) which removes A (index 0):
    // the list becomes [B, C] and the walk's next index, 0, holds B, which is called again.
    PingRecorder a("A", log), b("B", log), c("C", log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&b);
    Message::Subscribe<Ping>(&c);
    b.action = [&] {
        b.action = nullptr;
        Message::Unsubscribe<Ping>(&a);
    };
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "B"}));
}

TEST_F(MessageTest, RemovingManyEntriesDuringSendIsSafe) {
    // The recorders are held by pointer because growing this vector would otherwise move them and
    // leave the channel with stale addresses.
    std::vector<std::unique_ptr<PingRecorder>> receivers;
    for (int i = 0; i < 10; ++i) {
        receivers.push_back(std::make_unique<PingRecorder>("r" + std::to_string(i), log));
        Message::Subscribe<Ping>(receivers.back().get());
    }
    // The last one (called first) removes everybody, itself included.
    receivers.back()->action = [&] {
        for (auto& r : receivers) {
            Message::Unsubscribe<Ping>(r.get());
        }
    };
    // The walk starts at index 9 with r9, whose action shrinks the list from ten entries to none.
    // The next index, 8, is then past the end, so the walk has to check the current size before
    // each read.
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"r9"}));
    EXPECT_EQ(Message::Channel<Ping>()->receiverCount(), 0u);
}

TEST_F(MessageTest, NestedSendsOfSameAndOtherType) {
    PingRecorder outer("outer", log);
    Recorder<Pong> pong("pong", log);
    int depth = 0;
    outer.action = [&] {
        // The first two calls send another Ping and the third does not, which ends the recursion
        // at depth 3. Each of the three calls then sends one Pong, hence 3 calls for both
        // recorders.
        if (++depth < 3) {
            Message::Send(Ping{});
        }
        Message::Send(Pong{});
    };
    Message::Subscribe<Ping>(&outer);
    Message::Subscribe<Pong>(&pong);
    Message::Send(Ping{});
    EXPECT_EQ(outer.calls, 3);
    EXPECT_EQ(pong.calls, 3);
}

TEST_F(MessageTest, ResetDuringSendOfTheSameTypeFinishesThatWalk) {
    // A receiver of Ping starts a scene load (a reset) inside its handler: the walk goes on over
    // the list it started with, so C and A still get the message; a receiver subscribed after
    // the reset lands in the new list and is not called by this send.
    PingRecorder a("A", log), b("B", log), c("C", log), fresh("fresh", log), permanent("P", log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&b);
    Message::Subscribe<Ping>(&c);
    Message::PermanentSubscribe<Ping>(&permanent);
    c.action = [&] {
        Message::Send(ResetMessageSystemMessage{});
        Message::Subscribe<Ping>(&fresh);
    };
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"P", "C", "B", "A"}));
    // Only fresh is counted: finishing the walk over the old list does not put A, B and C back.
    EXPECT_EQ(Message::Channel<Ping>()->receiverCount(), 1u);
    log.clear();
    c.action = nullptr;
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"P", "fresh"}));
}

TEST_F(MessageTest, ALoneReceiverMayResetAndResubscribeDuringItsCall) {
    // The only receiver of a walk empties its list by a reset and fills the new one during its
    // call; the send ends with it, and the next send sees only the new subscriptions.
    PingRecorder lone("lone", log), fresh("fresh", log);
    // The reset and both subscriptions happen while lone is being called at index 0. The new list
    // then holds two entries, but the walk belongs to the old list and has no index left, so fresh
    // has to wait for the next send.
    lone.action = [&] {
        Message::Send(ResetMessageSystemMessage{});
        Message::Subscribe<Ping>(&fresh);
        Message::Subscribe<Ping>(&fresh);
    };
    Message::Subscribe<Ping>(&lone);
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"lone"}));
    log.clear();
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"fresh", "fresh"}));
}

TEST_F(MessageTest, ReceiverDestroyedAfterAResetDuringTheWalkIsSkipped) {
    // C starts a scene load and then destroys B, which unsubscribes on its way out (as every
    // receiver must): the walk skips B and still reaches A.
    PingRecorder a("A", log), c("C", log);
    auto b = std::make_unique<PingRecorder>("B", log);
    // Ties the unsubscription to a destructor, standing in for a receiver that removes itself when
    // it dies.
    struct Unsubscriber {
        PingRecorder* receiver;
        ~Unsubscriber() { Message::Unsubscribe<Ping>(receiver); }
    };
    // The temporary passed here is destroyed at the end of the statement and its destructor calls
    // Unsubscribe as well. The guard must therefore be made before B subscribes, or that call
    // would remove the real subscription.
    auto bGuard = std::make_unique<Unsubscriber>(Unsubscriber{b.get()});
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(b.get());
    Message::Subscribe<Ping>(&c);
    c.action = [&] {
        // From here the walk continues over a list that is no longer the channel's current one, so
        // the Unsubscribe that follows must also take effect on the list being walked.
        Message::Send(ResetMessageSystemMessage{});
        // The guard goes before the recorder, so that B is out of the list by the time its memory
        // is freed.
        bGuard.reset();
        b.reset();
    };
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"C", "A"}));
    // The nested walks of a reset inside a reset end as well.
    log.clear();
    // The reset in the first part dropped every ordinary receiver, so A and C have to be
    // subscribed again.
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&c);
    int round = 0;
    c.action = [&] {
        Message::Send(ResetMessageSystemMessage{});
        // Only the first round subscribes and sends again; without the counter each nested Ping
        // would start another one without end.
        if (++round == 1) {
            Message::Subscribe<Ping>(&c);
            Message::Send(Ping{});
        }
    };
    // The outer walk over [A, C] calls C, which resets, subscribes itself to the new list and
    // sends. The nested send calls C again, whose second reset starts nothing further. Control
    // then returns to the outer walk, which still has A to call: C, C, A.
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"C", "C", "A"}));
}

TEST_F(MessageTest, ResetDuringPermanentWalkEmptiesTheOrdinaryWalk) {
    PingRecorder a("A", log), permanent("P", log), late("late", log);
    Message::Subscribe<Ping>(&a);
    Message::PermanentSubscribe<Ping>(&permanent);
    permanent.action = [&] {
        Message::Send(ResetMessageSystemMessage{});
        Message::Subscribe<Ping>(&late);  // lands in the new list, read after the permanent walk
    };
    // The ordinary list is first read after the permanent walk. By then A has been dropped and
    // late added, so late is called by this very send, unlike a receiver added while the ordinary
    // walk is already running.
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"P", "late"}));
}

TEST_F(MessageTest, ManyChangesInsideOneCallAreSeenByTheWalk) {
    std::vector<std::unique_ptr<PingRecorder>> extra;
    PingRecorder a("A", log), b("B", log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&b);
    b.action = [&] {
        // Growing the list moves its storage; the walk must not use the old one.
        for (int i = 0; i < 1000; ++i) {
            // B runs at index 1, so the new entries land at indices 2 to 1001, above the walk, and
            // only A at index 0 is left to call.
            extra.push_back(std::make_unique<PingRecorder>("x", log));
            Message::Subscribe<Ping>(extra.back().get());
        }
    };
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
    // Takes the thousand entries out of the channel while the recorders they point to still exist.
    for (auto& r : extra) {
        Message::Unsubscribe<Ping>(r.get());
    }
}

TEST_F(MessageTest, ReceiverErrorStopsTheSendAndReachesTheSender) {
    PingRecorder a("A", log), thrower("T", log), permanent("P", log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&thrower);
    // The ordinary list is [A, T]. P runs first, then T at index 1 logs its name and throws, so A
    // at index 0 is never reached.
    thrower.action = [] { throw std::runtime_error("boom"); };
    Message::PermanentSubscribe<Ping>(&permanent);
    EXPECT_THROW(Message::Send(Ping{}), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"P", "T"}));
    EXPECT_EQ(a.calls, 0);
    // The bus is still usable afterwards.
    thrower.action = nullptr;
    log.clear();
    // The exception unsubscribed nobody, so all three receivers are called in the usual order.
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"P", "T", "A"}));
}

TEST_F(MessageTest, ATypeIsRegisteredForResetsOnceAndSendingToANewTypeMakesNothing) {
    // The type is local to this test, so no other code can have subscribed to it and created its
    // channel.
    struct Lonely : IMessage {};
    MessageBus* bus = Message::bus();
    ASSERT_NE(bus, nullptr);
    // Taken as a baseline, because other types may already have registered their reset handlers on
    // this bus.
    const std::size_t handlers = bus->Channel<ResetMessageSystemMessage>().permanentReceiverCount();
    Message::Send(Lonely{});
    EXPECT_EQ(Message::Channel<Lonely>(), nullptr);
    EXPECT_EQ(bus->Channel<ResetMessageSystemMessage>().permanentReceiverCount(), handlers);

    PingRecorder a("A", log);
    // Each round adds A to both lists and one Unsubscribe empties both again. The Ping channel
    // stays in existence all the same, so its reset handler is registered once and the count grows
    // by 1, not by 3.
    for (int i = 0; i < 3; ++i) {
        Message::Subscribe<Ping>(&a);
        Message::PermanentSubscribe<Ping>(&a);
        Message::Unsubscribe<Ping>(&a);
    }
    EXPECT_EQ(bus->Channel<ResetMessageSystemMessage>().permanentReceiverCount(), handlers + 1);
}

// A plain TEST without the fixture, because it has to begin with no engine running.
TEST(MessageWithoutEngine, TwoEnginesHaveTwoBuses) {
    std::vector<std::string> log;
    PingRecorder a("A", log);
    Message::Subscribe<Ping>(&a);  // no engine: ignored
    Message::Send(Ping{});
    EXPECT_TRUE(log.empty());
    testing_support::TestEngine first;
    Message::Subscribe<Ping>(&a);
    // Creating the second engine makes it the running one. The next send goes to its bus, which
    // has no receivers, while A stays subscribed on the first.
    testing_support::TestEngine second;
    Message::Send(Ping{});
    EXPECT_TRUE(log.empty());
    first.Frames(1);  // makes the first engine the running one
    Message::Send(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    // The first engine is still the running one here, so this reaches the bus that holds A.
    Message::Unsubscribe<Ping>(&a);
}

TEST_F(MessageTest, FrameworkMessageTypesCarryTheirFields) {
    struct PlatformReceiver : IMessageReceiver<framework::PlatformChangedMessage> {
        void OnReceiveMessage(const framework::PlatformChangedMessage& m) override {
            platform = m.platform;
            previous = m.previous;
        }
        int platform = 0, previous = 0;
    } r;
    Message::Subscribe<framework::PlatformChangedMessage>(&r);
    framework::PlatformChangedMessage m;
    // Two different values, so that a mix-up of the fields would show.
    m.platform = 11;
    m.previous = 13;
    Message::Send(m);
    EXPECT_EQ(r.platform, 11);
    EXPECT_EQ(r.previous, 13);

    struct HudReceiver : IMessageReceiver<framework::Dbg::HudLogMessage> {
        void OnReceiveMessage(const framework::Dbg::HudLogMessage& m) override { text = m.format; }
        std::string text;
    } hud;
    Message::Subscribe<framework::Dbg::HudLogMessage>(&hud);
    framework::Dbg::HudLogMessage line;
    // The placeholder arrives unfilled: the message carries the format and its arguments
    // separately, and sending does not combine them.
    line.format = "fps {0}";
    line.args = {"60"};
    Message::Send(line);
    EXPECT_EQ(hud.text, "fps {0}");
}

// --- allocation-free sends ---------------------------------------------------------------------

TEST_F(MessageTest, SendDoesNotAllocate) {
    // Adds numbers instead of logging names, since a growing log would itself allocate and spoil
    // the count.
    struct Counter : IMessageReceiver<Ping> {
        void OnReceiveMessage(const Ping& m) override { sum += m.value; }
        int sum = 0;
    };
    // Sized once and never grown, so the addresses handed to Subscribe stay valid.
    std::vector<Counter> receivers(100);
    for (auto& r : receivers) {
        Message::Subscribe<Ping>(&r);
    }
    Counter permanent;
    Message::PermanentSubscribe<Ping>(&permanent);
    Message::Send(Ping{});  // first use done before counting
    Message::Send(ResetMessageSystemMessage{});
    for (auto& r : receivers) {
        Message::Subscribe<Ping>(&r);  // capacity kept by the reset
    }
    Ping p;
    p.value = 1;
    // Created after all the setup, so that only the sends and the reset below are counted.
    framework_test::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
        Message::Send(p);
    }
    Message::Send(ResetMessageSystemMessage{});
    EXPECT_EQ(counter.count(), 0u);
    // 100 sends of value 1 give 100; the warm-up Ping carried 0 and adds nothing.
    EXPECT_EQ(permanent.sum, 100);
    EXPECT_EQ(receivers[0].sum, 100);
}
