#include <gtest/gtest.h>

#include <fstream>

#include "FrameworkTest.h"
#include "framework/FrameworkComponents.h"
#include "framework/messaging/StateMachine.h"
#include "framework/scenes/ApplicationEntry.h"
#include "framework/scenes/ObjectPool.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using framework::StateMachine;

namespace {

// A state that succeeds after a set number of updates. With frames at 2, the first update leaves 1
// and keeps running, and the second leaves 0 and succeeds.
class Countdown : public StateMachine::AbstractState {
    ENGINE_COMPONENT(Countdown)
  public:
    int frames = 1;
    template <class V>
    void Fields(V& v) {
        // The base class reads its own fields here, among them the success transitions; without
        // this call they would be missing from the loaded state.
        AbstractState::Fields(v);
        v("frames", frames);
    }

  protected:
    bool OnCanEnterState() override { return true; }
    UpdateResult OnUpdateState() override { return --frames <= 0 ? Success : Running; }
};

class ComponentsFromFilesTest : public framework_test::FrameworkTest {
  protected:
    // The framework state is reset before the engine is created. Countdown is registered next to
    // the framework's own components so that the template can name it.
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
        framework::RegisterFrameworkComponents(t->engine().components());
        t->engine().components().Register<Countdown>();
    }
    // The engine goes first, so its components are destroyed before the framework's shared state
    // is reset.
    void TearDown() override {
        t.reset();
        FrameworkTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((data.path() / rel).parent_path());
        std::ofstream(data.path() / rel) << text;
    }
    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
};

}  // namespace

TEST_F(ComponentsFromFilesTest, StateMachineAuthoredInATemplate) {
    // States are named by their path from the template's root, as in "machine/wait". The target of
    // the transition is a NullState, chosen because it cannot be entered.
    Write("templates/machine.json", R"({
        "name": "machine",
        "components": [{"type": "StateMachine", "m_DefaultState": "machine/wait",
                        "m_PermanentStates": []}],
        "children": [
            {"name": "wait", "components": [{"type": "Countdown", "frames": 2,
                "m_SuccessTransitions": [{"name": "done", "state": "machine/end"}]}]},
            {"name": "end", "components": [{"type": "NullState"}]}
        ]
    })");
    engine::ScopedLogCapture log;
    engine::SceneObject* root = t->engine().loader().Instantiate("templates/machine.json");
    ASSERT_NE(root, nullptr);
    // The first log line is added to the failure text; the check for an empty log keeps the index
    // valid.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u)
        << (log.Lines().empty() ? "" : log.Lines()[0].text);
    auto* machine = root->GetComponent<StateMachine>();
    ASSERT_NE(machine, nullptr);
    machine->Initialize();
    // The states are found on the child objects; the machine's own component lists only the
    // default.
    EXPECT_EQ(machine->stateCount(), 2);
    auto* wait = root->FindChild("wait")->GetComponent<Countdown>();
    ASSERT_EQ(wait->successTransitions().size(), 1u);
    EXPECT_EQ(wait->successTransitions()[0].name, "done");
    machine->ManagedUpdate();
    EXPECT_EQ(machine->activeState(), wait);
    machine->ManagedUpdate();
    // The NullState target refuses to be entered: the countdown stays active.
    EXPECT_EQ(machine->activeState(), wait);
}

TEST_F(ComponentsFromFilesTest, EntryAndPoolLimitFromFiles) {
    Write("templates/entry.json", R"({"name": "entry", "components": [
        {"type": "ApplicationEntry", "m_Scene": {"m_SceneName": "menu"}}]})");
    Write("templates/limited.json", R"({"name": "limited", "components": [
        {"type": "ObjectPoolLimit", "m_MaxCount": 1}]})");
    engine::ScopedLogCapture log;
    t->engine().Service<framework::ApplicationEntry::LoadingHooks>().loadScene =
        [](std::string_view, const std::vector<std::string>&) {};
    engine::SceneObject* entry = t->engine().loader().Instantiate("templates/entry.json");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetComponent<framework::ApplicationEntry>()->m_Scene.name(), "menu");
    EXPECT_NE(framework::ObjectPool::TryAcquire("templates/limited.json"), nullptr);
    EXPECT_EQ(framework::ObjectPool::TryAcquire("templates/limited.json"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}
