/*
 * Runs effects built from JSON templates in a test engine and follows them from the pool through
 * play and stop back to the pool. The fixture writes templates into a temporary data directory
 * that the engine is configured to read, so a template has to be written before the Acquire or
 * PlayOneShot that names it. RecordingModule notes its play, update and reset calls in the CallLog
 * service of the current engine, and the tests read that log through calls() and Count(). Tests
 * advance time by running frames, so durations in a template translate into frame counts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectModuleParticle.h"
#include "framework/effects/EffectModuleSpriteAlpha.h"
#include "framework/effects/EffectRoot.h"
#include "framework/effects/EffectTypes.h"
#include "framework/scenes/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestSupport.h"

using framework::EffectHandle;
using framework::EffectManager;
using framework::EffectModule;
using framework::EffectRoot;
using framework::EffectState;

namespace {

// The hooks the recording modules were called for, as "label:hook".
struct CallLog final : engine::EngineService {
    // Entries stay in call order, which the hook order test relies on. The log belongs to the
    // engine, so the new engine of each test starts with an empty one.
    std::vector<std::string> calls;
};

class RecordingModule : public EffectModule {
    ENGINE_COMPONENT(RecordingModule)
  public:
    std::string label;
    // A plain number so that a template can set it; InitializeEffect casts it to CallOrder.
    int playOrder = 300;

    void InitializeEffect(InitializeArgs& args) override {
        args.playOrder = static_cast<CallOrder>(playOrder);
        // The update order is the same for all recording modules, so only their play order can
        // differ by template.
        args.updateOrder = CallOrder::Normal;
    }
    void PlayEffect() override { Record("play"); }
    void UpdateEffect() override { Record("update"); }
    void ResetEffect() override { Record("reset"); }

    // The quoted names are the keys the templates in these tests use.
    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("playOrder", playOrder);
    }

  private:
    // Finds the log through the current engine, so a module created from a template needs no link
    // to the test. Label "root" and hook "play" give "root:play", the text Count() is asked for.
    void Record(const char* hook) {
        engine::Engine::Current().Service<CallLog>().calls.push_back(label + ":" + hook);
    }
};

class EffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
        auto& registry = t->engine().components();
        // Templates name components by type, so the types are registered before a test acquires
        // its first effect.
        framework::RegisterEffectComponents(registry);
        registry.Register<RecordingModule>();
        registry.Register<engine::ParticleSystem>();
        registry.Register<engine::SpriteRenderer>();
    }
    // Ends the engine while the data directory still exists; the directory goes later, with the
    // fixture.
    void TearDown() override { t.reset(); }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((data.path() / rel).parent_path());
        // The stream is a temporary: the file is flushed and closed at the end of this statement,
        // before the engine can read it.
        std::ofstream(data.path() / rel) << text;
    }
    // A template whose root has an EffectRoot with `root` fields and a recording module.
    std::string Effect(const std::string& name, const std::string& root) {
        const std::string path = "templates/" + name + ".json";
        // The text in `root` is pasted in after a comma, so it must hold at least one JSON member,
        // without braces around it; an empty string would leave a stray comma.
        Write(path, R"({"name": ")" + name + R"(", "components": [{"type": "EffectRoot", )" + root +
                        R"(}, {"type": "RecordingModule", "label": "root"}]})");
        return path;
    }
    // Runs whole frames of 10 ms. Adding 0.5 rounds to the nearest frame, so 0.13 s gives 13
    // frames even if the product falls just below 13.
    void Seconds(float s) { t->Frames(static_cast<int>(s * 100 + 0.5f), 0.01f); }
    // Gives null when the handle reaches no live root, which is how a test sees that an effect was
    // recycled.
    static EffectRoot* Root(const EffectHandle& h) {
        EffectRoot* root = nullptr;
        h.ForEachLive([&](EffectRoot& r) { root = &r; });
        return root;
    }
    const std::vector<std::string>& calls() { return t->engine().Service<CallLog>().calls; }
    int Count(const std::string& call) {
        return static_cast<int>(std::count(calls().begin(), calls().end(), call));
    }

    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
};

}  // namespace

TEST_F(EffectTest, PlaysForItsDurationStopsForItsStopDurationAndGoesBackToThePool) {
    const std::string path = Effect("burst", R"("m_Duration": 2, "m_StopDuration": 1)");
    EffectHandle h = EffectManager::Acquire(path, {1, 2, 3}, {1, 0, 0, 0});
    EffectRoot* root = Root(h);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->object().activeSelf()) << "inactive until played";
    EXPECT_EQ(root->transform().position(), engine::Vec3(1, 2, 3));
    h.Play();
    const float step = 1.0f / 16;  // exact in binary: the phases end on whole frames
    // At 1/16 s a frame, the 2 s of play take 32 frames and the 1 s of stopping takes 16. Frame 31
    // is at 1.9375 s, still playing, and frame 32 reaches exactly 2 s.
    t->Frames(31, step);
    EXPECT_EQ(root->state(), EffectState::Playing);
    t->Frames(1, step);
    EXPECT_EQ(root->state(), EffectState::Stopping);
    t->Frames(15, step);
    EXPECT_EQ(root->state(), EffectState::Stopping);
    t->Frames(1, step);
    EXPECT_EQ(root->state(), EffectState::Done);
    EXPECT_TRUE(root->object().activeSelf());
    t->Frames(1, step);
    EXPECT_FALSE(root->object().activeSelf()) << "returned in the next frame";
    EXPECT_EQ(root->state(), EffectState::None);
    EXPECT_FALSE(h.isPlaying());
    EXPECT_EQ(EffectManager::Acquire(path, {}, {1, 0, 0, 0}).m_E0.get(), root) << "reused";
    EXPECT_EQ(Count("root:play"), 1);
}

// With min equal to max the delay is exactly 0.5 s, so a stop after 0.2 s surely falls within it.
// The effect counts as playing during the delay although no hook has run yet.
TEST_F(EffectTest, StopDuringThePlayDelayEndsWithoutPlaying) {
    const std::string path = Effect("late", R"("m_PlayDelay": {"min": 0.5, "max": 0.5})");
    EffectHandle h = EffectManager::Acquire(path, {}, {1, 0, 0, 0});
    h.Play();
    Seconds(0.2f);
    EXPECT_TRUE(h.isPlaying());
    h.Stop();
    t->Frames(2);
    EXPECT_FALSE(h.isPlaying());
    EXPECT_FALSE(Root(h)) << "recycled: the handle no longer reaches it";
    EXPECT_EQ(Count("root:play"), 0);
    EXPECT_EQ(Count("root:update"), 0);
}

// Depth counts before order: the child's 100 still comes after the root's 400. The root lists 400
// before 100, so the order of the template alone would give a different result.
TEST_F(EffectTest, HooksRunNearerTheRootFirstThenBySmallerOrder) {
    Write("templates/ordered.json", R"({"name": "ordered", "components": [
        {"type": "EffectRoot"},
        {"type": "RecordingModule", "label": "root-early", "playOrder": 400},
        {"type": "RecordingModule", "label": "root-verylate", "playOrder": 100}],
      "children": [{"name": "child", "components": [
        {"type": "RecordingModule", "label": "child-verylate", "playOrder": 100}],
        "children": [{"name": "grandchild", "components": [
          {"type": "RecordingModule", "label": "grandchild-veryearly", "playOrder": 500}]}]}]})");
    EffectHandle h = EffectManager::Acquire("templates/ordered.json", {}, {1, 0, 0, 0});
    h.Play();
    std::vector<std::string> plays;
    // Keeps the play calls only, since the log may also hold other hooks. No frame runs after
    // Play(), so the play hooks must have run within that call.
    std::copy_if(calls().begin(), calls().end(), std::back_inserter(plays),
                 [](const std::string& c) { return c.ends_with(":play"); });
    EXPECT_EQ(plays,
              (std::vector<std::string>{"root-verylate:play", "root-early:play",
                                        "child-verylate:play", "grandchild-veryearly:play"}));
}

// A looping effect has no end of its own, so the one shot goes to the 0.5 s stop phase: after 45
// frames the object is still out, after 55 it is back.
TEST_F(EffectTest, OneShotOfALoopingEffectRunsOnlyItsStopPhase) {
    const std::string path = Effect("glow", R"("m_Loop": true, "m_StopDuration": 0.5)");
    EffectManager::PlayOneShot(path, {}, {1, 0, 0, 0});
    const auto* pool = framework::ObjectPool::instance()->FindPool(path);
    ASSERT_NE(pool, nullptr);
    Seconds(0.45f);
    // Compared with the total instead of a fixed number, so the test does not depend on how many
    // objects the pool creates.
    EXPECT_EQ(pool->free.size(), static_cast<std::size_t>(pool->totalCount) - 1);
    Seconds(0.1f);
    EXPECT_EQ(pool->free.size(), static_cast<std::size_t>(pool->totalCount));
    EXPECT_EQ(Count("root:play"), 1);
}

TEST_F(EffectTest, EmptyTemplatesAndTemplatesWithoutARootGiveTheEmptyHandle) {
    Write("templates/plain.json", R"({"name": "plain"})");
    EXPECT_EQ(EffectManager::Acquire("", {}, {1, 0, 0, 0}).m_Id, 0);
    // This template can be instantiated but has no EffectRoot, so the object taken for it has to
    // return to the pool, as checked below.
    EXPECT_EQ(EffectManager::Acquire("templates/plain.json", {}, {1, 0, 0, 0}).m_Id, 0);
    EffectHandle::invalid.Play();  // harmless
    const auto* pool = framework::ObjectPool::instance()->FindPool("templates/plain.json");
    EXPECT_EQ(pool->free.size(), static_cast<std::size_t>(pool->totalCount)) << "given back";
}

TEST_F(EffectTest, ParticlesStartWithTheEffectAndStopEmittingWithItAndTheSpriteFadesIn) {
    Write("templates/sparkle.json", R"({"name": "sparkle", "components": [
        {"type": "EffectRoot", "m_Duration": 1},
        {"type": "ParticleSystem", "playOnAwake": false, "looping": true},
        {"type": "EffectModuleParticle"},
        {"type": "SpriteRenderer"},
        {"type": "EffectModuleSpriteAlpha", "m_FadeSpeed": {"min": 0.25, "max": 0.5}}]})");
    // The two fade values act as seconds: 0.25 for fading in, 0.5 for fading out. After 0.13 s the
    // alpha is 0.13 / 0.25 = 0.52, and after 0.26 s it is held at 1. Fading out for 0.25 s leaves
    // 1 - 0.25 / 0.5 = 0.5.
    EffectHandle h = EffectManager::Acquire("templates/sparkle.json", {}, {1, 0, 0, 0});
    EffectRoot* root = Root(h);
    auto* particles = root->GetComponent<engine::ParticleSystem>();
    auto* sprite = root->GetComponent<engine::SpriteRenderer>();
    h.Play();
    // The system has playOnAwake off, so emission can only have come from playing the effect.
    EXPECT_TRUE(particles->isEmitting());
    EXPECT_FLOAT_EQ(sprite->tint.a, 0);
    Seconds(0.13f);
    EXPECT_NEAR(sprite->tint.a, 0.5f, 0.05f);
    Seconds(0.13f);
    EXPECT_FLOAT_EQ(sprite->tint.a, 1);
    // Only 0.26 s of the 1 s duration have passed, so it is this call that ends the effect;
    // emission stops within it, before another frame runs.
    h.Stop();
    EXPECT_FALSE(particles->isEmitting());
    Seconds(0.25f);
    EXPECT_NEAR(sprite->tint.a, 0.5f, 0.05f) << "fading out at its own speed";
}
