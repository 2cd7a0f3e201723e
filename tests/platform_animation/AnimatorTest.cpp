/*
 * Drives an Animator through a small state machine and checks its states, transitions, triggers
 * and warnings. The fixture writes a controller and the clip it refers to into a data folder,
 * builds an engine on that folder and hands the loaded controller to the Animator. Requests such
 * as SetTrigger, Play and CrossFade only take effect in the next Update, so the tests often call
 * Update(0), which evaluates the machine without moving time. The last test feeds broken
 * controller texts straight to the parser.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "support/TestSupport.h"

namespace {

using engine::Animator;

// Collects the names of the events that the Animator sends to its own object, in the order of
// their arrival.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(EventLog)
  public:
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        names.emplace_back(e.functionName());
        return true;
    }
    std::vector<std::string> names;
};

// A gift that idles, shakes its lock when "ShowLock" is triggered and opens while "Open" holds.
constexpr const char* kGiftController = R"({
  "parameters": [{"name": "ShowLock", "type": "Trigger"}, {"name": "Open", "type": "Bool"}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 2, "loop": true},
               {"name": "Lock", "clip": "animations/lock.json"},
               {"name": "Opened", "length": 1}],
    "transitions": [
      {"from": "*", "to": "Lock", "duration": 0.1, "conditions": [{"parameter": "ShowLock"}]},
      {"from": "Lock", "to": "Idle", "duration": 0, "exitTime": 1},
      {"from": "Idle", "to": "Opened", "duration": 0.2,
       "conditions": [{"parameter": "Open", "value": true}]}]}]})";

class AnimatorTest : public ::testing::Test {
  protected:
    // The order matters: the files are written first, then the engine is built on their folder,
    // and the controller is loaded last. Its state "Lock" refers to lock.json, and a controller
    // whose clip cannot be loaded is refused.
    AnimatorTest() {
        engine::files::CreateFolders(data.path() / "animations");
        engine::files::AtomicReplace(data.path() / "animations/gift.json", kGiftController);
        engine::files::AtomicReplace(data.path() / "animations/lock.json", R"({
            "length": 0.5, "wrapMode": "Once",
            "curves": [{"path": "lid", "property": "position",
                        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]}]}],
            "events": [{"time": 0.25, "function": "Rattle"}]})");
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
        gift = &t->world().CreateObject("gift");
        // The clip's curve uses the path "lid", so this object has to be a child of the gift with
        // exactly that name.
        lid = &t->world().CreateObject("lid", gift);
        log = &gift->AddComponent<EventLog>();
        animator = &gift->AddComponent<Animator>();
        // A loaded file names the controller in the "controller" field; here it is handed over
        // directly.
        animator->SetController(
            t->engine().Service<engine::AnimatorControllerCache>().Load("animations/gift.json"));
    }

    std::string State() const { return std::string(animator->GetCurrentStateInfo(0).name); }

    // Declared before the engine and so destroyed after it; the folder exists for as long as the
    // engine does.
    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
    // The engine's world owns the objects and components behind these pointers, so they are valid
    // only while t lives.
    engine::SceneObject* gift = nullptr;
    engine::SceneObject* lid = nullptr;
    EventLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerStartsItsTransitionOnceAndTheClipStatePlaysOut) {
    ASSERT_NE(animator->runtimeController(), nullptr);
    EXPECT_EQ(State(), "Idle");
    animator->SetTrigger("ShowLock");
    EXPECT_TRUE(animator->IsTriggerSet("ShowLock"));
    // The transition starts and uses up the trigger in the same evaluation. The trigger is
    // therefore not there to start it a second time.
    animator->Update(0);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Lock"));
    EXPECT_FALSE(animator->IsTriggerSet("ShowLock"));  // used up

    // The fade lasts 0.1 s, and Lock's own time runs from the start of the fade. Its clip is thus
    // at 0.1 of 0.5 s, which lifts the lid by 0.2, while the event at 0.25 is still ahead.
    animator->Update(0.1f);  // the fade is over
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Lock");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).length, 0.5f);
    EXPECT_NEAR(lid->transform().localPosition().y, 0.2f, 1e-4f);
    EXPECT_TRUE(log->names.empty());

    // Lock moves from 0.1 to 0.3 and passes the event at 0.25.
    animator->Update(0.2f);
    EXPECT_EQ(log->names, std::vector<std::string>{"Rattle"});
    // This brings Lock to its end at 0.5 s, the exit time of 1. The transition back has a duration
    // of 0, so Idle is current within the same update and no fade is seen.
    animator->Update(0.2f);  // past its exit time: straight back to Idle
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(log->names.size(), 1u);
}

TEST_F(AnimatorTest, PlayAndCrossFadeTakeEffectAtTheNextEvaluation) {
    // Play only notes the request, so the state read on the next line is still the old one.
    animator->Play("Opened");
    EXPECT_EQ(State(), "Idle");
    animator->Update(0);
    EXPECT_EQ(State(), "Opened");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0);
    // Opened is 1 s long, so half a second is 0.5 of it.
    animator->Update(0.5f);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    // The two steps of 0.25 below add up to the fade of 0.5. Idle's time runs during the fade, so
    // it does not start from 0 when it becomes the current state.
    animator->CrossFade("Idle", 0.5f, 0);
    animator->Update(0);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.25f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-5f);  // 0.5 s of 2
    EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);
}

TEST_F(AnimatorTest, BoolConditionsHoldWhileSetAndMistakesAreLogged) {
    // Unlike a trigger, the bool is not used up by the transition it starts.
    animator->SetBool("Open", true);
    animator->Update(0);
    EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Opened"));
    // The step equals the transition's duration of 0.2, so the fade ends here. The only way out of
    // Opened is the transition from "*", which needs "ShowLock", so the state stays put for the
    // checks below.
    animator->Update(0.2f);
    EXPECT_EQ(State(), "Opened");

    engine::ScopedLogCapture capture;
    // Each of these three calls is a mistake that leaves the machine as it is and costs one
    // warning: the wrong type of parameter, an unknown parameter and an unknown state.
    animator->SetTrigger("Open");  // a bool, not a trigger
    animator->SetBool("Missing", true);
    animator->Play("Nowhere");
    animator->Update(0);
    EXPECT_EQ(State(), "Opened");
    EXPECT_TRUE(capture.Contains("parameter 'Open' is a bool", engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("no parameter 'Missing'", engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("no state 'Nowhere'", engine::LogLevel::Warning));
}

TEST(AnimatorControllerData, DamagedFilesAreRejectedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Besides faulty fields, the cases cover references that lead nowhere: a default state, a clip
    // and a parameter that do not exist. A transition with neither a condition nor an exit time is
    // refused because nothing would say when it starts.
    const Case cases[] = {
        {"{]", "bad.json: /: broken JSON"},
        {R"({"layers": []})", "bad.json: /layers: must hold at least one layer"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}], "defaultState": "B"}]})",
         "bad.json: /layers/0/defaultState: names no state"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
         "bad.json: /layers/0/states/1/name: repeats the state 'A'"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "x.json"}]}]})",
         "bad.json: /layers/0/states/0/clip: names a clip that cannot be loaded"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "P"}]}]}]})",
         "bad.json: /layers/0/transitions/0/conditions/0/parameter: names no parameter"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A"}]}]})",
         "bad.json: /layers/0/transitions/0: needs a condition or an exit time"},
        {R"({"parameters": [{"name": "P", "type": "Float"}], "layers": []})",
         "bad.json: /parameters/0/type: unknown value 'Float'"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "speed": "fast"}]}]})",
         "bad.json: /layers/0/states/0/speed: expected a number, got a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::ScopedLogCapture log;
        // Stands in for the clip loader and finds nothing. A state that names a clip therefore
        // fails without a look at the disk, and states without a clip are not affected.
        auto none = [](std::string_view) { return engine::AnimationClipPtr{}; };
        const auto controller = engine::AnimatorController::FromJson(c.json, "bad.json", none);
        ASSERT_FALSE(controller.ok());
        EXPECT_NE(controller.error().message.find(c.reason), std::string::npos)
            << controller.error().message;
        // The same reason has to reach both the caller, through the returned error, and the log.
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::Error));
    }
}

}  // namespace
