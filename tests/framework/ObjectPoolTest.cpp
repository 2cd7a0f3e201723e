/*
 * Checks the pool that hands out copies of scene objects made from template files. TryAcquire
 * finds or creates the pool for a template path, grows it when no copy is free and gives out an
 * inactive copy, and Return puts that copy back for reuse. A limit, read from the template or set
 * by LimitPool, caps how many copies may exist. The fixture writes its templates into a temporary
 * data folder that a test engine reads from.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FrameworkTest.h"
#include "framework/scenes/ObjectPool.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using framework::AbstractObjectPool;
using framework::ObjectPool;

namespace {

class ObjectPoolTest : public framework_test::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
        // The limit component has to be registered before a template that names it is loaded.
        t->engine().components().Register<framework::ObjectPoolLimit>();
        Write("templates/spark.json", R"({"name": "spark"})");
        Write(
            "templates/limited.json",
            R"({"name": "limited", "components": [{"type": "ObjectPoolLimit", "m_MaxCount": 3}]})");
    }
    void TearDown() override {
        // The engine goes down before the base fixture, the reverse of the order in SetUp.
        t.reset();
        FrameworkTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((data.path() / rel).parent_path());
        std::ofstream(data.path() / rel) << text;
    }

    // Declared before the engine, so the folder is also removed after it.
    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
};

}  // namespace

TEST_F(ObjectPoolTest, LimitOfThreeRefusesTheFourthAcquire) {
    engine::SceneObject* a = ObjectPool::TryAcquire("templates/limited.json");
    engine::SceneObject* b = ObjectPool::TryAcquire("templates/limited.json");
    engine::SceneObject* c = ObjectPool::TryAcquire("templates/limited.json");
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c);
    // With three copies handed out and none free, the limit leaves no room to grow and the caller
    // gets null. Callers have to handle that result.
    EXPECT_EQ(ObjectPool::TryAcquire("templates/limited.json"), nullptr);
    const auto* pool = ObjectPool::instance()->FindPool("templates/limited.json");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->limit, 3);
    // Growing by two each time would reach 4 here, so the second growth is cut to the one copy the
    // limit still allows.
    EXPECT_EQ(pool->totalCount, 3);
    ObjectPool::Return(*b);
    EXPECT_EQ(ObjectPool::TryAcquire("templates/limited.json"), b);
}

TEST_F(ObjectPoolTest, CopiesAreInactiveUnderThePoolAndReturnedOnesAreReused) {
    engine::SceneObject* a = ObjectPool::TryAcquire("templates/spark.json");
    ASSERT_NE(a, nullptr);
    AbstractObjectPool* pool = ObjectPool::instance();
    EXPECT_EQ(pool->object().name(), "Zzz_ObjectPool");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &pool->object());
    EXPECT_EQ(pool->FindPool("templates/spark.json")->totalCount, 2);  // grown by two
    // Puts the copy into the state of one in use, so that Return has to undo both the parent and
    // the active flag.
    a->SetParent(nullptr);
    a->SetActive(true);
    ObjectPool::Return(*a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &pool->object());
    EXPECT_EQ(ObjectPool::TryAcquire("templates/spark.json"), a);  // last returned first
    // The counter belongs to the single copy and rises with each acquire; this one was handed out
    // twice.
    EXPECT_EQ(pool->FindInstance(*a)->used, 2);
}

TEST_F(ObjectPoolTest, CreatePoolGrowsToTheDesiredCount) {
    // The count is a target for the whole pool, not a number to add: 5 gives five free copies and
    // a later 3 changes nothing.
    ObjectPool::CreatePool("templates/spark.json", 5);
    const auto* pool = ObjectPool::instance()->FindPool("templates/spark.json");
    EXPECT_EQ(pool->totalCount, 5);
    EXPECT_EQ(pool->free.size(), 5u);
    ObjectPool::CreatePool("templates/spark.json", 3);  // already bigger: nothing
    EXPECT_EQ(pool->totalCount, 5);
    ObjectPool::CreatePool("templates/limited.json", 10);
    // The request for 10 stops at the limit of 3 stored in the template.
    EXPECT_EQ(ObjectPool::instance()->FindPool("templates/limited.json")->totalCount, 3);
}

TEST_F(ObjectPoolTest, LimitPoolRaisesButNeverLowers) {
    // Works before the pool has any copies, and the raised limit replaces the 3 from the template.
    // The later call with 1 is ignored.
    ObjectPool::LimitPool("templates/limited.json", 5);
    ObjectPool::CreatePool("templates/limited.json", 10);
    EXPECT_EQ(ObjectPool::instance()->FindPool("templates/limited.json")->totalCount, 5);
    ObjectPool::LimitPool("templates/limited.json", 1);
    EXPECT_EQ(ObjectPool::instance()->FindPool("templates/limited.json")->limit, 5);
}

TEST_F(ObjectPoolTest, UnknownObjectsEmptyTemplatesAndMissingFiles) {
    engine::SceneObject& stranger = t->world().CreateObject("stranger");
    ObjectPool::Return(stranger);  // no pool yet: nothing
    // Passing false asks for the pool without creating one, which proves that Return did not
    // create it either.
    EXPECT_EQ(ObjectPool::instance(false), nullptr);
    EXPECT_EQ(ObjectPool::TryAcquire(""), nullptr);
    engine::ScopedLogCapture log;
    EXPECT_EQ(ObjectPool::TryAcquire("templates/missing.json"), nullptr);
    ObjectPool::Return(stranger);  // not known: ignored
    // Had the stranger been taken for a pooled copy, it would now be inactive and attached to the
    // pool.
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(stranger.parent(), nullptr);
}

TEST_F(ObjectPoolTest, DestroyedInstancesNoLongerCount) {
    engine::SceneObject* a = ObjectPool::TryAcquire("templates/limited.json");
    ASSERT_NE(a, nullptr);
    ObjectPool::Return(*a);
    t->world().Destroy(*a);
    // The destruction is carried out by the frame, so the pool sees the object gone only after
    // this step.
    t->Frames(1);
    // The free list held the destroyed copy: it is dropped and a new copy is made.
    engine::SceneObject* b = ObjectPool::TryAcquire("templates/limited.json");
    engine::SceneObject* c = ObjectPool::TryAcquire("templates/limited.json");
    engine::SceneObject* d = ObjectPool::TryAcquire("templates/limited.json");
    // Three acquires succeed under a limit of 3, so the destroyed copy no longer takes up a place.
    // The fourth is refused as usual.
    EXPECT_TRUE(b && c && d);
    EXPECT_EQ(ObjectPool::TryAcquire("templates/limited.json"), nullptr);
}

TEST_F(ObjectPoolTest, PoolingOffMakesFreshCopiesAndDestroysReturns) {
    AbstractObjectPool* pool = ObjectPool::instance();
    pool->SetPoolingEnabled(false);
    engine::SceneObject* a = ObjectPool::TryAcquire("templates/spark.json");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->activeSelf());
    // With pooling off no entry is kept for the template, so there is no count and nothing to
    // reuse.
    EXPECT_EQ(pool->FindPool("templates/spark.json"), nullptr);
    // The handle is taken before the return because the plain pointer must not be used once the
    // object is destroyed; the handle turns false instead.
    auto handle = a->handle();
    ObjectPool::Return(*a);
    t->Frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(ObjectPoolTest, FacadeFindsAnExistingPoolingComponent) {
    engine::SceneObject& o = t->world().CreateObject("scene pool");
    AbstractObjectPool& own = o.AddComponent<AbstractObjectPool>();
    // The facade looks for a component already in the world before it makes its own, so a scene
    // can bring its own pool.
    EXPECT_EQ(ObjectPool::instance(), &own);
}
