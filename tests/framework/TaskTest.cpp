/*
 * Runs the composite, wait, toggle, repeat and sequencer tasks and checks the order and number of
 * frames in which they finish. Most tests enter a composite and then call UpdateState by hand, one
 * call standing for one frame. Scripted leaves parented to the composite write what happens to
 * them into one log owned by the fixture, which is compared next to the returned results. Leaves
 * have to exist before EnterState, since a composite collects its children there. Only the wait
 * and sequencer tests step engine frames, because they need passing time or updates that come by
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "framework/messaging/ParallelTask.h"
#include "framework/messaging/RandomTask.h"
#include "framework/messaging/RepeatWhileTask.h"
#include "framework/messaging/SequenceTask.h"
#include "framework/messaging/Sequencer.h"
#include "framework/messaging/ToggleObjectTask.h"
#include "framework/messaging/WaitTasks.h"
#include "framework/messaging/WeightedRandomTask.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

using framework::AbstractTask;
using framework::TaskResult;

namespace {

// Succeeds on its `updatesToSucceed`-th update after each enter, and writes what happens to it
// into a shared log.
class ScriptedTask : public AbstractTask {
    // The count is compared after it is raised, so 1 succeeds in the first update and 3 gives
    // Running, Running, Success.
    ENGINE_COMPONENT(ScriptedTask)
  public:
    int updatesToSucceed = 1;
    // Not owned. While it is null the task runs as usual and writes nothing.
    std::vector<std::string>* log = nullptr;
    // Cleared on enter but not on leave, so a test can still read the count of the last run after
    // the task has finished.
    int updates = 0;

  protected:
    void OnEnter() override {
        updates = 0;
        Write("enter");
    }
    void OnLeave() override { Write("leave"); }
    TaskResult OnUpdate() override {
        ++updates;
        Write("update");
        // With >= instead of == the task goes on reporting Success when it is updated after
        // finishing, which the parallel test depends on.
        return updates >= updatesToSucceed ? TaskResult::Success : TaskResult::Running;
    }

  private:
    // An entry is the object's name, a space and the event, as in "a enter". The tests compare
    // these strings whole or cut the name off the front.
    void Write(const std::string& what) {
        if (log)
            log->push_back(object().name() + " " + what);
    }
};

class TaskTest : public framework_test::FrameworkTest {
  protected:
    engine::World& world() { return frameworkEngine.world(); }
    template <class T>
    T& Composite(const std::string& name) {
        // Each composite sits on an object of its own, so that leaves created under that object
        // become its children. The world owns the object; the reference is only borrowed.
        return world().CreateObject(name).AddComponent<T>();
    }
    ScriptedTask& Leaf(engine::SceneObject& parent, const std::string& name, int updates = 1) {
        // Siblings are created in call order, and the sequence tests expect them to run in that
        // order.
        auto& task = world().CreateObject(name, &parent).AddComponent<ScriptedTask>();
        task.updatesToSucceed = updates;
        task.log = &log;
        return task;
    }
    // Updates until Success; the results of every update.
    std::vector<TaskResult> Run(AbstractTask& task, int maxFrames = 20) {
        // Neither enters nor leaves the task: callers enter it first, and those that check leaving
        // do it afterwards.
        std::vector<TaskResult> results;
        // The bound turns a task that never succeeds into a list of 20 Running results, which
        // fails a comparison instead of hanging the test.
        for (int f = 0; f < maxFrames; ++f) {
            results.push_back(task.UpdateState());
            if (results.back() == TaskResult::Success)
                break;
        }
        return results;
    }
    std::vector<std::string> log;
};

constexpr TaskResult R = TaskResult::Running;
constexpr TaskResult S = TaskResult::Success;

}  // namespace

TEST_F(TaskTest, SequenceOfThreeInstantTasksRunsThreeFramesAndSucceedsOnTheFourth) {
    auto& seq = Composite<framework::SequenceTask>("seq");
    for (const char* n : {"a", "b", "c"})
        Leaf(seq.object(), n);
    seq.EnterState();
    // Each of the first three updates carries one child through enter, update and leave and still
    // reports Running. Success comes only from the fourth, when no child is left.
    EXPECT_EQ(Run(seq), (std::vector<TaskResult>{R, R, R, S}));
    EXPECT_EQ(log,
              (std::vector<std::string>{"a enter", "a update", "a leave", "b enter", "b update",
                                        "b leave", "c enter", "c update", "c leave"}));
}

TEST_F(TaskTest, EmptyCompositesSucceedOnTheirFirstUpdate) {
    auto& seq = Composite<framework::SequenceTask>("seq");
    auto& par = Composite<framework::ParallelTask>("par");
    auto& rnd = Composite<framework::RandomTask>("rnd");
    for (AbstractTask* task : std::initializer_list<AbstractTask*>{&seq, &par, &rnd}) {
        task->EnterState();
        EXPECT_EQ(task->UpdateState(), S) << task->TypeName();
    }
}

TEST_F(TaskTest, ChildrenInactiveOrDisabledAtInitialisationNeverJoinLater) {
    auto& seq = Composite<framework::SequenceTask>("seq");
    Leaf(seq.object(), "a");
    ScriptedTask& off = Leaf(seq.object(), "off");
    // Both leaves are switched off before EnterState collects the children and on again after it.
    // The item list stays at one entry, so a later activation does not add them.
    off.object().SetActive(false);
    ScriptedTask& disabled = Leaf(seq.object(), "disabled");
    disabled.SetEnabled(false);
    seq.EnterState();
    off.object().SetActive(true);
    disabled.SetEnabled(true);
    EXPECT_EQ(seq.items().size(), 1u);
    Run(seq);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a update", "a leave"}));
}

TEST_F(TaskTest, AChildDestroyedAfterCollectionIsSkipped) {
    auto& seq = Composite<framework::SequenceTask>("seq");
    Leaf(seq.object(), "a");
    ScriptedTask& gone = Leaf(seq.object(), "gone");
    Leaf(seq.object(), "c");
    seq.EnterState();
    // The destroyed child was collected already, so the sequence has to notice that it is gone and
    // go from "a" straight to "c".
    world().DestroyImmediate(gone.object());
    Run(seq);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a update", "a leave", "c enter",
                                             "c update", "c leave"}));
}

TEST_F(TaskTest, ParallelUpdatesEveryItemUntilNoneRuns) {
    auto& par = Composite<framework::ParallelTask>("par");
    ScriptedTask& quick = Leaf(par.object(), "quick", 1);
    ScriptedTask& slow = Leaf(par.object(), "slow", 3);
    par.EnterState();
    // "quick" succeeds in update 1 and "slow" in update 3, so two Running results come before the
    // Success.
    EXPECT_EQ(Run(par), (std::vector<TaskResult>{R, R, S}));
    EXPECT_EQ(quick.updates, 3) << "finished items are updated too";
    EXPECT_EQ(slow.updates, 3);
    // Success alone does not end the state here; leaving the parallel task is what makes its items
    // leave, with the last one in order last in the log.
    par.LeaveState();
    EXPECT_EQ(log.back(), "slow leave");
}

TEST_F(TaskTest, RandomRunsOneChosenChild) {
    auto& rnd = Composite<framework::RandomTask>("rnd");
    Leaf(rnd.object(), "a", 2);
    Leaf(rnd.object(), "b", 2);
    rnd.EnterState();
    // The child needs two updates and the result follows it exactly, with no extra frame at the
    // end as in a sequence.
    EXPECT_EQ(Run(rnd), (std::vector<TaskResult>{R, S}));
    rnd.LeaveState();
    // One enter, two updates and one leave. The draw is random, so the test takes the chosen name
    // from the first entry and expects it in the others; the names must stay one letter long for
    // this.
    ASSERT_EQ(log.size(), 4u);
    const std::string chosen = log[0].substr(0, 1);
    for (const std::string& line : log)
        EXPECT_EQ(line.substr(0, 1), chosen);
}

TEST_F(TaskTest, WeightedRandomChoices) {
    // The leaves hang under a plain object, not under the weighted task, which reaches them
    // through the handles in its items.
    auto& holder = world().CreateObject("tasks");
    ScriptedTask& a = Leaf(holder, "a");
    ScriptedTask& b = Leaf(holder, "b");
    auto& weighted = Composite<framework::WeightedRandomTask>("weighted");
    auto entry = [](ScriptedTask& task, int weight, float delay, bool repeats) {
        framework::WeightedRandomTask::WeightedTask e;
        e.m_AllowRepeats = repeats;
        e.m_Task.object.target = task.object().handle();
        e.m_Weight = weight;
        e.m_MinimumDelay = delay;
        return e;
    };
    struct Case {
        const char* what;
        int weight0, weight1;
        float delay;
        int lastPlayed;  // entered before the draw (-1: none)
        int expected;
    };
    const Case cases[] = {
        {"the other entry after index 1 played without repeats", 1, 3, 0, 1, 0},
        {"only index 0 has weight", 5, 0, 0, -1, 0},
        {"every entry waits for its delay: the fallback", 1, 3, 100, -2, 0},
    };
    for (const Case& c : cases) {
        // Repeats are allowed except where the case is about them.
        const bool repeats = c.lastPlayed != 1;
        // New entries for each case drop the play times left by the case before.
        weighted.m_Items = {entry(a, c.weight0, c.delay, repeats),
                            entry(b, c.weight1, c.delay, repeats)};
        if (c.lastPlayed == 1) {
            // The heavier entry comes up most times; play until it did once.
            weighted.m_Items[0].m_Weight = 0;
            // With weight 0 the first entry cannot be drawn, so one EnterState is enough to make
            // index 1 the last one played.
            weighted.EnterState();
            ASSERT_EQ(weighted.index(), 1);
            // The weight comes back before the draws, so that only the ban on repeats can keep
            // index 1 out.
            weighted.m_Items[0].m_Weight = c.weight0;
        } else if (c.lastPlayed == -2) {
            // The value -2 marks both entries as just played. With a delay of 100 neither may be
            // drawn again yet, and the choice falls back to index 0.
            weighted.m_Items[0].Enter();
            weighted.m_Items[1].Enter();
        }
        // Twenty draws make a lucky hit unlikely. They can be repeated because SelectTask does not
        // count its choice as played: otherwise index 0 would be barred from the second draw of
        // the first case.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(weighted.SelectTask(), c.expected) << c.what;
    }
}

TEST_F(TaskTest, WaitForTimeSucceedsInTheFrameTheElapsedTimeReachesTheDuration) {
    auto& wait = Composite<framework::WaitForTimeTask>("wait");
    // Both values are equal, so the wait is exactly 2 seconds.
    wait.m_Duration = {2, 2};
    wait.EnterState();
    int frames = 0;
    while (frames < 100) {
        frameworkEngine.Frames(1, 0.25f);
        ++frames;
        if (wait.UpdateState() == S)
            break;
    }
    // Elapsed time is 0 in the first update and reaches 2 s after eight steps of 0.25 s.
    EXPECT_EQ(frames, 9);
    // The ninth update compares 2.0 with the duration and then adds its own 0.25, so the elapsed
    // time ends one step past it.
    EXPECT_FLOAT_EQ(wait.elapsedStateTime(), 2.25f);
}

TEST_F(TaskTest, ToggleFlipsAnActiveObjectAndBack) {
    auto& target = world().CreateObject("panel");
    auto& toggle = Composite<framework::ToggleObjectTask>("toggle");
    framework::ToggleObjectTask::Entry e;
    e.target.target = target.handle();
    e.option = framework::ToggleObjectTask::Entry::Option::Toggle;
    toggle.m_ObjectList.push_back(e);
    // The flip happens on entering, and the update only reports Success. Entering again flips the
    // object back, without a leave in between.
    toggle.EnterState();
    EXPECT_FALSE(target.activeSelf());
    EXPECT_EQ(toggle.UpdateState(), S);
    toggle.EnterState();
    EXPECT_TRUE(target.activeSelf());
}

TEST_F(TaskTest, RepeatWhileRestartsTheRepeatedTaskWhileTheOtherRuns) {
    auto& par = Composite<framework::ParallelTask>("par");
    ScriptedTask& repeat = Leaf(par.object(), "repeat", 1);
    ScriptedTask& whileTask = Leaf(par.object(), "while", 3);
    // Created last, so it is the third item of the parallel task and is updated after the two
    // tasks it refers to.
    auto& repeatWhile = world()
                            .CreateObject("repeatWhile", &par.object())
                            .AddComponent<framework::RepeatWhileTask>();
    repeatWhile.m_Repeat.object.target = repeat.object().handle();
    repeatWhile.m_While.object.target = whileTask.object().handle();
    par.EnterState();
    // "while" runs in updates 1 and 2 and succeeds in update 3, so "repeat" is restarted twice: 1
    // + 2 = 3 enters.
    EXPECT_EQ(Run(par), (std::vector<TaskResult>{R, R, S}));
    // Entered by the parallel task, then again after each frame in which "while" ran.
    int enters = 0;
    for (const std::string& line : log)
        enters += line == "repeat enter";
    EXPECT_EQ(enters, 3);
}

TEST_F(TaskTest, SequencerPlaysByItselfKeepsSucceedingAndStopsWhenDisabled) {
    auto& sequencer = Composite<framework::Sequencer>("sequencer");
    sequencer.m_PlayOnStart = true;
    ScriptedTask& a = Leaf(sequencer.object(), "a", 2);
    frameworkEngine.Frames(1);  // starts and plays: the first update
    EXPECT_TRUE(sequencer.isPlaying());
    frameworkEngine.Frames(4);
    // Five frames have passed, but the child was updated only until it succeeded in the second; a
    // finished sequence leaves it alone.
    EXPECT_EQ(a.updates, 2);
    EXPECT_EQ(sequencer.lastResult(), S) << "a finished sequence keeps reporting Success";
    sequencer.SetEnabled(false);
    EXPECT_FALSE(sequencer.isPlaying());
    EXPECT_FALSE(sequencer.isInState());

    // Driven by its caller: nothing happens by itself.
    sequencer.SetAutoUpdate(false);
    sequencer.SetEnabled(true);
    sequencer.Play();
    frameworkEngine.Frames(3);
    // The count was 2 before. Play entered the child again, which cleared it, and the three frames
    // added nothing.
    EXPECT_EQ(a.updates, 0);
    // The first update made by hand is the first of the two the child needs, hence Running.
    EXPECT_EQ(sequencer.UpdateState(), R);
}
