/*
 * Runs a component-based state machine inside a small test engine and checks which state is active
 * after each frame. States are child objects of the machine's object; each frame advances the
 * engine clock and then calls ManagedUpdate, which updates the active state and uses the returned
 * result to choose a list of transitions. Test states write to a shared log through a global
 * pointer, so the order of enter, update and leave can be compared as text. The fixture has to set
 * that pointer before states run and clear it after the engine is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "framework/messaging/StateMachine.h"
#include "support/TestSupport.h"

using framework::NullState;
using framework::StateMachine;
using State = framework::StateMachine::AbstractState;
using Result = framework::StateMachine::UpdateResult;

namespace {

// Components are created by the engine and get no reference to the fixture, so they reach its log
// through this pointer. It is null outside a running test, which Note checks for.
std::vector<std::string>* g_Log = nullptr;

// A state steered from outside: the test sets result and canEnter, and the machine reads them
// through the overridden hooks.
class TestState : public State {
    ENGINE_COMPONENT(TestState)
  public:
    std::string label;
    Result result = StateMachine::Running;
    bool canEnter = true;
    int updates = 0;
    int initialized = 0;
    // Starts at -1, which no elapsed time can be, so a reading of 0 proves that an update really
    // stored it.
    float elapsedSeenInUpdate = -1;

  protected:
    void OnInitialize() override { ++initialized; }
    void OnEnterState() override { Note("enter"); }
    void OnLeaveState() override { Note("leave"); }
    bool OnCanEnterState() override { return canEnter; }
    Result OnUpdateState() override {
        ++updates;
        // Sampled during the update because the machine adds the frame's time afterwards; reading
        // it once the frame is over would give a different value.
        elapsedSeenInUpdate = elapsedStateTime();
        Note("update");
        return result;
    }

  private:
    void Note(const char* what) {
        if (g_Log) {
            g_Log->push_back(std::string(what) + " " + label);
        }
    }
};

class StateMachineTest : public framework_test::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        g_Log = &log;
        engine = std::make_unique<testing_support::TestEngine>();
        root = &engine->world().CreateObject("machine");
        machine = &root->AddComponent<StateMachine>();
    }
    void TearDown() override {
        // The engine goes first, while g_Log and the log vector are still valid, so a state that
        // logs during destruction has somewhere to write.
        engine.reset();
        g_Log = nullptr;
        FrameworkTest::TearDown();
    }
    // Creates the state on a child of the machine's object, where Initialize searches. The
    // returned reference belongs to the engine and is valid only as long as the engine keeps the
    // object.
    TestState& AddState(const std::string& label) {
        engine::SceneObject& child = engine->world().CreateObject(label, root);
        TestState& s = child.AddComponent<TestState>();
        s.label = label;
        return s;
    }
    // One frame of the engine, then one managed update.
    void Frame(float dt = 0.1f) {
        // The clock has to advance before ManagedUpdate, since the machine works from the time of
        // the current engine frame.
        engine->Frames(1, dt);
        machine->ManagedUpdate();
    }

    std::vector<std::string> log;
    std::unique_ptr<testing_support::TestEngine> engine;
    // Both raw pointers refer to objects owned by the engine and dangle once TearDown has reset
    // it.
    engine::SceneObject* root = nullptr;
    StateMachine* machine = nullptr;
};

}  // namespace

TEST_F(StateMachineTest, InitializeCollectsStatesInHierarchyOrderIncludingInactive) {
    TestState& a = AddState("a");
    TestState& b = AddState("b");
    engine::SceneObject& deep = engine->world().CreateObject("deep", &b.object());
    TestState& c = deep.AddComponent<TestState>();
    // Deactivating b also takes its child deep out of the active hierarchy, so two of the three
    // states are inactive when the search runs.
    b.object().SetActive(false);
    machine->Initialize();
    ASSERT_EQ(machine->stateCount(), 3);
    EXPECT_EQ(machine->GetState(0), &a);
    EXPECT_EQ(machine->GetState(1), &b);
    EXPECT_EQ(machine->GetState(2), &c);
    EXPECT_EQ(a.initialized, 1);
    EXPECT_EQ(c.initialized, 1);
    // An index one past the last state gives null instead of an error.
    EXPECT_EQ(machine->GetState(3), nullptr);
    machine->Initialize();  // appends again
    EXPECT_EQ(machine->stateCount(), 6);
}

TEST_F(StateMachineTest, FirstUpdateEntersDefaultAndUpdatesWithElapsedZero) {
    TestState& a = AddState("a");
    machine->m_DefaultState = &a;
    machine->Initialize();
    EXPECT_EQ(machine->activeState(), nullptr);
    Frame();
    EXPECT_EQ(machine->activeState(), &a);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "update a"}));
    // Entering and the first update share one ManagedUpdate, so the update sees 0 and the 0.1 s is
    // added after it. The second frame then sees 0.1 and ends at 0.2.
    EXPECT_FLOAT_EQ(a.elapsedSeenInUpdate, 0.0f);
    EXPECT_NEAR(a.elapsedStateTime(), 0.1f, 1e-6f);
    Frame();
    EXPECT_NEAR(a.elapsedSeenInUpdate, 0.1f, 1e-6f);
    EXPECT_NEAR(a.elapsedStateUnscaledTime(), 0.2f, 1e-6f);
}

TEST_F(StateMachineTest, TakesFirstEnterableTransitionSkippingDisabledTarget) {
    TestState& a = AddState("a");
    TestState& disabled = AddState("disabled");
    TestState& ok = AddState("ok");
    disabled.SetEnabled(false);
    a.result = StateMachine::Success;
    a.successTransitions().push_back({"to disabled", &disabled});
    a.successTransitions().push_back({"to ok", &ok});
    machine->m_DefaultState = &a;
    machine->Initialize();
    Frame();
    EXPECT_EQ(machine->activeState(), &ok);
    EXPECT_EQ(machine->previousState(), &a);
    // The new state is entered in the same frame but not updated until the next one, hence no
    // "update ok" entry.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "update a", "leave a", "enter ok"}));
    EXPECT_EQ(disabled.updates, 0);
}

TEST_F(StateMachineTest, TransitionArraysFollowTheResult) {
    TestState& a = AddState("a");
    TestState& onRun = AddState("run");
    TestState& onFail = AddState("fail");
    // This target could be entered, but the state returns Failure, so only the failure list is
    // consulted.
    a.runningTransitions().push_back({"", &onRun});
    a.failureTransitions().push_back({"", &onFail});
    a.result = StateMachine::Failure;
    machine->m_DefaultState = &a;
    Frame();
    EXPECT_EQ(machine->activeState(), &onFail);
}

TEST_F(StateMachineTest, InactiveTargetObjectAndRefusingTargetAreSkipped) {
    TestState& a = AddState("a");
    TestState& hidden = AddState("hidden");
    TestState& refusing = AddState("refusing");
    hidden.object().SetActive(false);
    refusing.canEnter = false;
    a.runningTransitions().push_back({"", &hidden});
    a.runningTransitions().push_back({"", &refusing});
    machine->m_DefaultState = &a;
    Frame();
    Frame();
    EXPECT_EQ(machine->activeState(), &a);
    // Two updates in two frames show that a stayed active and kept running while both of its
    // targets were turned down.
    EXPECT_EQ(a.updates, 2);
}

TEST_F(StateMachineTest, NullStateIsNeverEnteredByATransition) {
    TestState& a = AddState("a");
    engine::SceneObject& nullObject = engine->world().CreateObject("null", root);
    NullState& null = nullObject.AddComponent<NullState>();
    a.result = StateMachine::Success;
    // The null state is offered both as a transition and as a permanent state, so both ways in are
    // covered.
    a.successTransitions().push_back({"", &null});
    machine->m_DefaultState = &a;
    machine->m_PermanentStates.push_back(&null);
    Frame();
    Frame();
    EXPECT_EQ(machine->activeState(), &a);
}

TEST_F(StateMachineTest, PermanentStateInterruptsWhenNoTransitionWasTakenButNotItself) {
    TestState& a = AddState("a");
    TestState& alarm = AddState("alarm");
    // Refusing entry at first keeps a active for one frame; once the refusal is lifted, the next
    // frame switches without any transition.
    alarm.canEnter = false;
    machine->m_DefaultState = &a;
    machine->m_PermanentStates.push_back(&alarm);
    Frame();
    EXPECT_EQ(machine->activeState(), &a);
    alarm.canEnter = true;
    Frame();
    EXPECT_EQ(machine->activeState(), &alarm);
    log.clear();
    Frame();  // it does not interrupt itself
    EXPECT_EQ(machine->activeState(), &alarm);
    EXPECT_EQ(log, (std::vector<std::string>{"update alarm"}));
}

TEST_F(StateMachineTest, TakenTransitionEndsTheFrameBeforePermanentStates) {
    TestState& a = AddState("a");
    TestState& b = AddState("b");
    TestState& alarm = AddState("alarm");
    a.runningTransitions().push_back({"", &b});
    machine->m_DefaultState = &a;
    machine->m_PermanentStates.push_back(&alarm);
    // The permanent state could be entered already in this frame, but the transition from a to b
    // is taken first and ends the frame.
    Frame();
    EXPECT_EQ(machine->activeState(), &b);
    Frame();  // b has no transition: the permanent state takes over
    EXPECT_EQ(machine->activeState(), &alarm);
}

TEST_F(StateMachineTest, TransitionToItselfLeavesAndReenters) {
    TestState& a = AddState("a");
    a.runningTransitions().push_back({"self", &a});
    machine->m_DefaultState = &a;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "update a", "leave a", "enter a"}));
    // Entering again resets the elapsed time, and the frame's 0.1 s is not added after a
    // transition, so the value is exactly 0.
    EXPECT_FLOAT_EQ(a.elapsedStateTime(), 0.0f);
}

TEST_F(StateMachineTest, ClockReadingsAtEnterAndLeave) {
    TestState& a = AddState("a");
    TestState& b = AddState("b");
    machine->m_DefaultState = &a;
    // Moves the clock away from zero first, so an enter time left at zero could not pass the
    // comparison.
    engine->Frames(5, 0.1f);
    Frame();
    const double now = engine->engine().time().time();
    EXPECT_NEAR(a.enterStateTime(), now, 1e-4);
    EXPECT_NEAR(a.enterStateUnscaledTime(), engine->engine().time().unscaledTime(), 1e-4);
    engine->Frames(2, 0.1f);
    // A direct SwitchState acts at once, without a ManagedUpdate, so the leave time equals the
    // present clock reading.
    machine->SwitchState(&b);
    EXPECT_NEAR(a.leaveStateTime(), engine->engine().time().time(), 1e-4);
    EXPECT_EQ(machine->activeState(), &b);
    EXPECT_EQ(machine->previousState(), &a);
}

TEST_F(StateMachineTest, DisabledMachineDoesNothingAndNoDefaultMeansNothingToUpdate) {
    TestState& a = AddState("a");
    machine->m_DefaultState = &a;
    machine->SetEnabled(false);
    Frame();
    EXPECT_EQ(machine->activeState(), nullptr);
    machine->SetEnabled(true);
    // With the machine enabled again but no default state, there is nothing to enter, so the log
    // stays empty through both frames.
    machine->m_DefaultState = {};
    Frame();
    EXPECT_EQ(machine->activeState(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, StatesAuthoredAsObjectPaths) {
    TestState& a = AddState("a");
    // This reference names the scene object instead of the state component, so the machine has to
    // find the state on that object.
    StateMachine::StateRef byPath;
    byPath.object.path = "machine/a";
    byPath.object.target = a.object().handle();
    machine->m_DefaultState = byPath;
    Frame();
    EXPECT_EQ(machine->activeState(), &a);
}
