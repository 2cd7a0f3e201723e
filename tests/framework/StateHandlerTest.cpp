/*
 * Drives a state handler by name: states are registered with enter, leave and update callbacks, a
 * switch is requested, and the next Update carries it out. The callbacks append to a string
 * vector, so comparing that vector checks both which callbacks ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/messaging/StateHandler.h"

using framework::StateHandler;

namespace {

// The registered callbacks capture this, so a Flow must stay at its address once Add has been
// called; copying or moving it would leave them writing to the old object.
struct Flow {
    StateHandler handler;
    std::vector<std::string> log;

    // The name is captured by value because the parameter is gone when the callbacks run. With
    // withUpdate false an empty Callback is passed, which gives a state that logs nothing on
    // Update.
    void Add(const std::string& name, bool withUpdate = true) {
        handler.AddState(
            name, [this, name] { log.push_back("enter " + name); },
            [this, name] { log.push_back("leave " + name); },
            withUpdate ? StateHandler::Callback([this, name] { log.push_back("update " + name); })
                       : StateHandler::Callback());
    }
};

}  // namespace

TEST(StateHandlerTest, NothingHappensWithoutASwitch) {
    Flow f;
    f.Add("a");
    f.handler.Update();
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.handler.activeStateName().empty());
}

TEST(StateHandlerTest, SwitchIsDeferredToUpdate) {
    Flow f;
    f.Add("a");
    f.handler.SwitchState("a");
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.handler.nextStateName(), "a");
    f.handler.Update();
    EXPECT_EQ(f.log, (std::vector<std::string>{"enter a", "update a"}));
    EXPECT_EQ(f.handler.activeStateName(), "a");
}

TEST(StateHandlerTest, TwoSwitchesBeforeOneUpdateSwitchOnceToTheSecond) {
    Flow f;
    f.Add("a");
    f.Add("b");
    f.handler.SwitchState("a");
    f.handler.SwitchState("b");
    f.handler.Update();
    EXPECT_EQ(f.log, (std::vector<std::string>{"enter b", "update b"}));
}

TEST(StateHandlerTest, NameLookupIgnoresCase) {
    Flow f;
    f.Add("Walking");
    f.handler.SwitchState("wALKING");
    f.handler.Update();
    EXPECT_EQ(f.handler.activeStateName(), "Walking");
}

TEST(StateHandlerTest, LeaveBeforeEnterAndReenterOwnState) {
    Flow f;
    f.Add("a");
    f.Add("b", false);
    f.handler.SwitchState("a");
    f.handler.Update();
    f.log.clear();
    f.handler.SwitchState("b");
    f.handler.Update();
    EXPECT_EQ(f.log, (std::vector<std::string>{"leave a", "enter b"}));
    f.log.clear();
    // The upper-case name resolves to the state that is already active, which still gets a full
    // leave and enter.
    f.handler.SwitchState("B");
    f.handler.Update();
    EXPECT_EQ(f.log, (std::vector<std::string>{"leave b", "enter b"}));
}

TEST(StateHandlerTest, UnknownNameCancelsAPendingSwitch) {
    Flow f;
    f.Add("a");
    f.handler.SwitchState("a");
    f.handler.SwitchState("nope");
    f.handler.Update();
    EXPECT_TRUE(f.log.empty());
}

TEST(StateHandlerTest, SwitchRequestedInsideLeaveWins) {
    StateHandler h;
    std::vector<std::string> log;
    // While the second Update leaves a for b, this callback asks for c. The newer request replaces
    // b, so b is not entered.
    h.AddState("a", nullptr, [&] { h.SwitchState("c"); });
    h.AddState("b", [&] { log.push_back("enter b"); });
    h.AddState("c", [&] { log.push_back("enter c"); });
    h.SwitchState("a");
    h.Update();
    h.SwitchState("b");
    h.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"enter c"}));
    EXPECT_EQ(h.activeStateName(), "c");
}

TEST(StateHandlerTest, DuplicateNamesFindTheFirstAndAddingInsideCallbacksIsSafe) {
    StateHandler h;
    std::vector<std::string> log;
    h.AddState("x", [&] {
        log.push_back("first");
        // Fifty additions during a running callback are enough to make a growing container move
        // its elements. The final count is 2 + 50 = 52.
        for (int i = 0; i < 50; ++i) {
            h.AddState("more" + std::to_string(i));
        }
    });
    h.AddState("x", [&] { log.push_back("second"); });
    h.SwitchState("x");
    h.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(h.stateCount(), 52u);
}
