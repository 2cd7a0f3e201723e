/*
 * Checks how pause, time scale and a per-frame multiplier combine into the time scale of the
 * running engine. Pause and scale take effect at once, while the multiplier goes through two
 * hidden objects: Pre sets it back to 1 when a frame starts, and Post applies the result after the
 * updates. A request made during a frame therefore shows in the time of the next one. The state
 * belongs to an engine, so tests start their own and the last one started or stepped answers.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/scenes/TimeManager.h"
#include "support/TestSupport.h"

using framework::TimeManager;

namespace {

class TimeManagerTest : public framework_test::FrameworkTest {};

// Sets the per-frame multiplier during its update while `multiplier` is not 1.
class SlowMotion : public engine::Component {
    ENGINE_COMPONENT(SlowMotion)
  public:
    // At 1 the component makes no request at all, so a test can stop the slow motion by setting it
    // back.
    float multiplier = 1;

  protected:
    void Update() override {
        if (multiplier != 1) {
            // Must be repeated in each frame that is to be followed by a slow one, because the
            // multiplier is dropped at frame start.
            TimeManager::SetPerFrameTimeScaleMultiplier(multiplier);
        }
    }
};

}  // namespace

TEST_F(TimeManagerTest, PauseReadsZeroAndResetBringsBackOne) {
    testing_support::TestEngine t;
    TimeManager::SetPause(true);
    EXPECT_TRUE(TimeManager::pause());
    EXPECT_FLOAT_EQ(TimeManager::timeScale(), 0.0f);
    // The engine's own scale follows without a frame being stepped, and without Initialize having
    // been called.
    EXPECT_FLOAT_EQ(t.engine().time().timeScale(), 0.0f);
    TimeManager::Reset();
    EXPECT_FALSE(TimeManager::pause());
    EXPECT_FLOAT_EQ(TimeManager::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(t.engine().time().timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, PausedFramesDoNotAdvanceGameTime) {
    testing_support::TestEngine t;
    TimeManager::Initialize();
    TimeManager::SetPause(true);
    t.Frames(3, 0.1f);
    // Three frames of 0.1 s leave the game time at 0 but count fully in the unscaled time.
    EXPECT_NEAR(t.engine().time().time(), 0.0, 1e-9);
    EXPECT_NEAR(t.engine().time().unscaledTime(), 0.3, 1e-6);
    TimeManager::SetPause(false);
    t.Frames(1, 0.1f);
    EXPECT_NEAR(t.engine().time().time(), 0.1, 1e-6);
}

TEST_F(TimeManagerTest, InitializeCreatesThePersistentObjectsOnce) {
    testing_support::TestEngine t;
    // Set to something other than 1 so that the reset done by Initialize can be seen.
    TimeManager::SetTimeScale(0.5f);
    TimeManager::Initialize();
    EXPECT_TRUE(TimeManager::initialized());
    engine::SceneObject* pre = t.world().Find("Zzz_TimeManagerPre");
    engine::SceneObject* post = t.world().Find("Zzz_TimeManagerPost");
    ASSERT_NE(pre, nullptr);
    ASSERT_NE(post, nullptr);
    EXPECT_TRUE(pre->keepOnLoad());
    EXPECT_TRUE(post->keepOnLoad());
    EXPECT_NE(pre->GetComponent<framework::TimeManagerPre>(), nullptr);
    EXPECT_NE(post->GetComponent<framework::TimeManagerPost>(), nullptr);
    EXPECT_FLOAT_EQ(TimeManager::timeScale(), 1.0f);  // reset
    const std::size_t objects = t.world().objectCount();
    TimeManager::Initialize();
    // A second call must find the existing pair; another pair would raise the object count.
    EXPECT_EQ(t.world().objectCount(), objects);
}

TEST_F(TimeManagerTest, PerFrameMultiplierLastsOneFrame) {
    testing_support::TestEngine t;
    TimeManager::Initialize();
    engine::SceneObject& o = t.world().CreateObject("slow");
    SlowMotion& slow = o.AddComponent<SlowMotion>();
    slow.multiplier = 0.5f;
    t.Frames(1, 0.1f);  // sets 0.5 during this frame; applied after its updates
    EXPECT_FLOAT_EQ(t.engine().time().timeScale(), 0.5f);
    const double before = t.engine().time().time();
    slow.multiplier = 1;
    t.Frames(1, 0.1f);  // runs at half speed; the multiplier is back to 1 from its start
    // The frame's 0.1 s runs at the 0.5 applied at the end of the frame before: 0.05 s of game
    // time.
    EXPECT_NEAR(t.engine().time().time() - before, 0.05, 1e-6);
    EXPECT_FLOAT_EQ(TimeManager::perFrameTimeScaleMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(t.engine().time().timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, MultiplierSetOutsideTheFrameIsResetAtTheNextFrameStart) {
    testing_support::TestEngine t;
    TimeManager::Initialize();
    t.Frames(1, 0.1f);
    TimeManager::SetPerFrameTimeScaleMultiplier(0.5f);  // between frames (as in a GUI pass)
    t.Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(t.engine().time().timeScale(), 1.0f);
    // Without an enabled Pre object nothing resets it.
    t.world().Find("Zzz_TimeManagerPre")->SetActive(false);
    TimeManager::SetPerFrameTimeScaleMultiplier(0.5f);
    // Post still runs and applies what it finds, so the 0.5 survives the frame start and reaches
    // the engine.
    t.Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(t.engine().time().timeScale(), 0.5f);
}

TEST_F(TimeManagerTest, ScaleTimesMultiplierAndPauseWins) {
    testing_support::TestEngine t;
    TimeManager::Initialize();
    TimeManager::SetTimeScale(2.0f);
    TimeManager::SetPerFrameTimeScaleMultiplier(0.25f);
    // The product is worked out on request, before a frame has run: 2 x 0.25 = 0.5.
    EXPECT_FLOAT_EQ(TimeManager::appliedTimeScale(), 0.5f);
    engine::SceneObject& o = t.world().CreateObject("slow");
    // The component has to ask again within the frame, since the multiplier set above is dropped
    // when the frame starts.
    o.AddComponent<SlowMotion>().multiplier = 0.25f;
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.engine().time().timeScale(), 0.5f);
    TimeManager::SetPause(true);
    EXPECT_FLOAT_EQ(TimeManager::appliedTimeScale(), 0.0f);
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.engine().time().timeScale(), 0.0f);
}

TEST(TimeManagerWithoutEngine, SettersDoNothingAndGettersGiveTheDefaults) {
    // A plain test without the fixture, so that no engine is running and the setters have nowhere
    // to store a value.
    TimeManager::SetPause(true);
    TimeManager::SetTimeScale(3.0f);
    TimeManager::SetPerFrameTimeScaleMultiplier(0.5f);
    TimeManager::Initialize();
    EXPECT_FALSE(TimeManager::pause());
    EXPECT_FLOAT_EQ(TimeManager::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(TimeManager::appliedTimeScale(), 1.0f);
    EXPECT_FALSE(TimeManager::initialized());
}

TEST(TimeManagerWithoutEngine, TwoEnginesKeepTheirOwnGameTime) {
    testing_support::TestEngine first;
    TimeManager::SetTimeScale(0.25f);
    TimeManager::SetPause(true);
    testing_support::TestEngine second;  // now the running one
    // The new engine starts with its own defaults; the pause and the 0.25 stay with the first.
    EXPECT_FALSE(TimeManager::pause());
    EXPECT_FLOAT_EQ(TimeManager::timeScale(), 1.0f);
    second.Frames(1, 0.1f);
    EXPECT_NEAR(second.engine().time().time(), 0.1, 1e-6);
    first.Frames(1, 0.1f);  // stepping makes an engine the running one
    EXPECT_TRUE(TimeManager::pause());
    EXPECT_NEAR(first.engine().time().time(), 0.0, 1e-9);
    TimeManager::SetPause(false);
    // The scale set before the second engine existed is still there once the pause is lifted.
    EXPECT_FLOAT_EQ(TimeManager::timeScale(), 0.25f);
}

// The first per-frame request is the one that makes the hidden objects; it keeps what was set
// before it and its own value.
TEST_F(TimeManagerTest, TheFirstPerFrameRequestKeepsThePauseAndItsMultiplier) {
    testing_support::TestEngine t;
    TimeManager::SetTimeScale(2.0f);
    TimeManager::SetPause(true);
    // Makes the hidden objects on demand. Unlike a call to Initialize, this must not reset the
    // scale and pause set just before.
    TimeManager::SetPerFrameTimeScaleMultiplier(0.5f);
    EXPECT_TRUE(TimeManager::initialized());
    EXPECT_TRUE(TimeManager::pause());
    EXPECT_FLOAT_EQ(TimeManager::perFrameTimeScaleMultiplier(), 0.5f);
    TimeManager::SetPause(false);
    // 2 x 0.5 = 1, which shows that both the earlier scale and the multiplier were kept.
    EXPECT_FLOAT_EQ(TimeManager::appliedTimeScale(), 1.0f);

    testing_support::TestEngine fresh;
    engine::SceneObject& o = fresh.world().CreateObject("slow");
    o.AddComponent<SlowMotion>().multiplier = 0.5f;
    fresh.Frames(1, 0.1f);  // the first request happens inside this frame's updates
    // The objects were made halfway through the frame, yet the request already has to be applied
    // at the end of that same frame.
    EXPECT_FLOAT_EQ(fresh.engine().time().timeScale(), 0.5f);
}
