/*
 * Checks when coroutine routines run, how long their waits last and what ends them. Starting a
 * routine runs its body at once up to the first wait that suspends it, and engine frames resume it
 * from there. The routines leave their progress in the host's step list or in a counter, which the
 * tests read after a chosen number of frames.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TestEngine;

namespace {
struct Host : Component {
    ENGINE_COMPONENT(Host)
  public:
    std::vector<std::string> steps;
};

Routine Steps(Host& h) {
    h.steps.push_back("begin");
    co_await NextFrame{};
    h.steps.push_back("frame");
    co_await WaitSeconds{0.5f};
    h.steps.push_back("half second");
}

Routine Child(Host& h) {
    h.steps.push_back("child begin");
    co_await WaitFrames{2};
    h.steps.push_back("child end");
}

// Awaiting Child starts it within the same call, and Parent goes on in the frame in which Child
// ends.
Routine Parent(Host& h) {
    co_await Child(h);
    h.steps.push_back("parent after child");
}

// Counts before it waits, so the start alone already gives one tick.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}
}  // namespace

TEST(Routine, RunsAtOnceThenOnceAFrameAndWaitsScaledTime) {
    TestEngine t;
    Host& h = t.world().CreateObject("h").AddComponent<Host>();
    t.Frames(1);
    h.StartRoutine(Steps(h));
    EXPECT_EQ(h.steps, std::vector<std::string>{"begin"});
    t.Frames(1, 0.1f);
    EXPECT_EQ(h.steps.back(), "frame");
    t.engine().time().SetTimeScale(0.5f);
    // Half speed turns each 0.1 s frame into 0.05 s. Nine frames fall short of the 0.5 s wait and
    // the tenth reaches it.
    t.Frames(9, 0.1f);  // 0.45 s of game time
    EXPECT_EQ(h.steps.back(), "frame");
    t.Frames(1, 0.1f);  // 0.5 s
    EXPECT_EQ(h.steps.back(), "half second");
    EXPECT_EQ(h.runningRoutines(), 0u);
}

TEST(Routine, RealtimeWaitIgnoresTimeScaleAndUntilPolls) {
    TestEngine t;
    Host& h = t.world().CreateObject("h").AddComponent<Host>();
    bool flag = false;
    // At scale 0 game time stands still, so a scaled wait would not end here.
    t.engine().time().SetTimeScale(0.0f);
    // The host and the flag are parameters, not captures. The coroutine keeps its parameters in
    // its own frame, whereas captures would die with the temporary lambda at the end of this
    // statement.
    h.StartRoutine([](Host& host, bool& f) -> Routine {
        co_await WaitSecondsRealtime{0.2f};
        host.steps.push_back("real");
        co_await WaitUntil{[&f] { return f; }};
        host.steps.push_back("until");
    }(h, flag));
    t.Frames(3, 0.1f);
    EXPECT_EQ(h.steps, std::vector<std::string>{"real"});
    t.Frames(5, 0.1f);
    EXPECT_EQ(h.steps.size(), 1u);
    flag = true;
    t.Frames(1, 0.1f);
    EXPECT_EQ(h.steps.back(), "until");
}

TEST(Routine, AwaitingARoutineRunsItToTheEndFirst) {
    TestEngine t;
    Host& h = t.world().CreateObject("h").AddComponent<Host>();
    h.StartRoutine(Parent(h));
    EXPECT_EQ(h.steps, std::vector<std::string>{"child begin"});
    // WaitFrames{2} is still pending after the first frame. The second ends it, and the parent's
    // step follows in that same frame.
    t.Frames(1);
    EXPECT_EQ(h.steps.size(), 1u);
    t.Frames(1);
    EXPECT_EQ(h.steps,
              (std::vector<std::string>{"child begin", "child end", "parent after child"}));
}

TEST(Routine, StopsWhenOwnerIsDeactivatedOrDestroyed) {
    TestEngine t;
    SceneObject& o = t.world().CreateObject("o");
    Host& h = o.AddComponent<Host>();
    int ticks = 0;
    h.StartRoutine(Forever(ticks));
    t.Frames(3);
    // One tick from the start plus one for each of three frames.
    EXPECT_EQ(ticks, 4);
    // Deactivating drops the routine instead of pausing it, so the running count falls to 0.
    o.SetActive(false);
    t.Frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(h.runningRoutines(), 0u);

    o.SetActive(true);
    int ticks2 = 0;
    h.StartRoutine(Forever(ticks2));
    t.world().Destroy(o);
    t.Frames(5);
    // One tick comes from the start, and at most one more from the frame in which the object is
    // destroyed.
    EXPECT_LE(ticks2, 2);
}

TEST(Routine, ARoutineMayStopItself) {
    TestEngine t;
    Host& h = t.world().CreateObject("h").AddComponent<Host>();
    // The routine stops itself while its body is running, so its frame must stay valid until the
    // next co_await. It is not resumed after that, and "never" is not written.
    h.StartRoutine([](Host& host) -> Routine {
        co_await NextFrame{};
        host.StopAllRoutines();
        co_await NextFrame{};
        host.steps.push_back("never");
    }(h));
    t.Frames(3);
    EXPECT_TRUE(h.steps.empty());
    EXPECT_EQ(h.runningRoutines(), 0u);
}
