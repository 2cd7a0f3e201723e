/*
 * Drives a screen-covering overlay built from a JSON template, once through the manager's Play
 * call and once through a pair of tasks in a sequence. The fixture writes the template before it
 * creates the engine on that directory, then registers the component types the template names and
 * gives the manager its path. Both tests advance time by hand in frames of 0.1 s, and a frame cap
 * ends the waiting loops if the effect never finishes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/FrameworkComponents.h"
#include "framework/messaging/SequenceTask.h"
#include "framework/messaging/TransitionTasks.h"
#include "framework/ui/TransitionEffect.h"
#include "framework/ui/TransitionEffectManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/UiComponents.h"
#include "support/TestSupport.h"

namespace {

class TransitionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(data.path() / "templates");
        std::ofstream(data.path() / "templates/fade.json")
            << R"({"name": "fade", "components": [{"type": "CanvasGroup"},
                                                   {"type": "TransitionEffect"}]})";
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
        engine::RegisterUiComponents(t->engine().components());
        framework::RegisterFrameworkComponents(t->engine().components());
        manager = &t->world()
                       .CreateObject("transitions")
                       .AddComponent<framework::TransitionEffectManager>();
        manager->m_Template.path = "templates/fade.json";
    }
    // Declared before the engine, so it is destroyed after it: the engine is configured with this
    // directory.
    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
    framework::TransitionEffectManager* manager = nullptr;
};

}  // namespace

TEST_F(TransitionTest, AnOverlayCoversCallsBackOnceUncoversAndGoes) {
    int called = 0;
    framework::TransitionEffect* effect = manager->Play([&] { ++called; });
    ASSERT_NE(effect, nullptr);
    // The effect is expected to be destroyed during the test, so the end is checked through a
    // handle, which turns false, and not through the raw pointer.
    const engine::Handle<framework::TransitionEffect> handle =
        effect->handle<framework::TransitionEffect>();
    int framesToCover = 0;
    while (called == 0 && framesToCover < 100) {
        t->Frames(1, 0.1f);
        ++framesToCover;
    }
    EXPECT_EQ(called, 1);
    // Ten frames of 0.1 s make one second; the tolerance accepts 10 to 12 frames.
    EXPECT_NEAR(framesToCover, 11, 1) << "one second in";
    for (int f = 0; f < 30; ++f)
        t->Frames(1, 0.1f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(handle) << "gone once uncovered";
}

TEST_F(TransitionTest, TheTasksCoverAndUncoverTheScreen) {
    auto& seq = t->world().CreateObject("flow").AddComponent<framework::SequenceTask>();
    auto& play = t->world()
                     .CreateObject("cover", &seq.object())
                     .AddComponent<framework::PlayTransitionTask>();
    auto& stop = t->world()
                     .CreateObject("uncover", &seq.object())
                     .AddComponent<framework::StopTransitionTask>();
    stop.m_PlayTransition.object.target = play.object().handle();
    seq.EnterState();
    ASSERT_NE(play.transition(), nullptr);
    bool covered = false;
    int frames = 0;
    while (seq.UpdateState() != framework::TaskResult::Success && frames < 100) {
        t->Frames(1, 0.1f);
        // Latched, because the alpha falls again while uncovering. The pointer is tested first, as
        // transition() is null once the effect is gone.
        covered = covered || (play.transition() && play.transition()->alpha() >= 1);
        ++frames;
    }
    EXPECT_TRUE(covered);
    EXPECT_LT(frames, 40);
    t->Frames(1);
    EXPECT_EQ(play.transition(), nullptr);
    EXPECT_EQ(t->world().Find("fade"), nullptr);
}
