/*
 * Runs scene loads spread over frames against small scene files in a data folder. The fixture
 * writes a list of four scenes, loads "menu" at once and listens for loaded scenes; the tests then
 * start loads, step the engine frame by frame and check progress, the world's objects and the
 * order of notifications. Reading and activation are separate steps, so a load can be complete on
 * disk while the old scene still runs.
 */
#include <gtest/gtest.h>

#include "DataFolderEngine.h"
#include "Recorder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// The journals come first: they outlive the engine, whose components write to them to the end.
struct Journals {
    std::vector<std::string> journal;    // hooks of the scenes' components
    std::vector<std::string> announced;  // loaded-scene notifications
};

// Bases are built from left to right and destroyed in reverse, so Journals has to stay in front of
// DataFolderEngine for the vectors to outlive the engine.
struct AsyncSceneFixture : ::testing::Test, Journals, DataFolderEngine {
    ScopedLogCapture log;

    void SetUp() override {
        // The room's scene file names this type, so it has to be registered before that scene is
        // loaded.
        t->engine().components().Register<Recorder>();
        Write("scenes/build.json", R"({"scenes": ["menu", "room", "garden", "broken"]})");
        Write("scenes/menu.scene.json",
              R"({"objects": [{"name": "menu"}, {"name": "keeper", "keepOnLoad": true}]})");
        Write("scenes/room.scene.json",
              R"({"objects": [{"name": "room", "components": [{"type": "Recorder"}]}]})");
        Write("scenes/garden.scene.json", R"({"objects": [{"name": "garden"}]})");
        // The text breaks off on purpose. The scene is in the list all the same, so looking it up
        // works and only reading it fails.
        Write("scenes/broken.scene.json", R"({"objects": [)");
        auto& scenes = t->engine().scenes();
        ASSERT_TRUE(scenes.LoadBuildList());
        // The listener hands the Recorder its journal as soon as the room is announced, early
        // enough for its Start to be written there. Scenes without a room only add their name.
        scenes.AddLoadedListener([this](const SceneInfo& s, LoadSceneMode) {
            announced.emplace_back(s.name);
            if (SceneObject* room = t->world().Find("room"))
                room->GetComponent<Recorder>()->journal = &journal;
        });
        // Index 0 is "menu", which is why the announced names in the tests begin with it.
        ASSERT_TRUE(scenes.LoadSceneNow(0));
    }
};

}  // namespace

TEST_F(AsyncSceneFixture, ALoadThatMayNotActivateWaitsAtNinetyPercentUntilAllowed) {
    auto& scenes = t->engine().scenes();
    auto load = scenes.LoadSceneAsync("room");
    ASSERT_TRUE(load);
    // Activation is forbidden before the first frame runs, so the load has no chance to go
    // through.
    load->SetAllowSceneActivation(false);
    bool completed = false;
    load->OnCompleted([&](const SceneManager::AsyncLoad& l) {
        completed = true;
        EXPECT_EQ(announced.back(), "room") << "the notification comes first";
        EXPECT_FLOAT_EQ(l.progress(), 1.0f);
    });
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    t->Frames(1);
    EXPECT_FLOAT_EQ(load->progress(), 0.0f) << "the file is read during the next frame";
    // The second frame takes the finished read to 0.9. The remaining tenth is the activation, so
    // five more frames change nothing.
    t->Frames(1);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    t->Frames(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(t->world().Find("menu")) << "the old scene stays while the new one waits";
    EXPECT_FALSE(t->world().Find("room"));
    EXPECT_EQ(scenes.activeSceneName(), "menu");

    load->SetAllowSceneActivation(true);
    t->Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_TRUE(completed);
    // A load in the default mode removes the old scene's objects, except those marked keepOnLoad
    // such as "keeper".
    EXPECT_FALSE(t->world().Find("menu"));
    EXPECT_TRUE(t->world().Find("keeper"));
    EXPECT_TRUE(t->world().Find("room"));
    EXPECT_EQ(scenes.activeSceneName(), "room");
    EXPECT_EQ(announced, (std::vector<std::string>{"menu", "room"}));
    t->Frames(1);
    EXPECT_EQ(journal.front(), "room:Start") << "the scene runs like one loaded at once";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(AsyncSceneFixture, LoadsActivateInTheOrderAskedAndAnAdditiveSceneUnloads) {
    auto& scenes = t->engine().scenes();
    auto garden = scenes.LoadSceneAsync("garden", LoadSceneMode::Additive);
    // Index 1 is "room" in the scene list. Only the garden is held back below; the room has to
    // wait because it was asked for later.
    auto room = scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_TRUE(garden && room);
    garden->SetAllowSceneActivation(false);
    t->Frames(3);
    EXPECT_FLOAT_EQ(room->progress(), 0.9f);
    EXPECT_FALSE(room->isDone()) << "held back by the load before it";
    garden->SetAllowSceneActivation(true);
    // One frame is enough for both: once the garden is active, the room behind it follows at once.
    t->Frames(1);
    ASSERT_TRUE(garden->isDone() && room->isDone());
    EXPECT_EQ(announced, (std::vector<std::string>{"menu", "garden", "room"}));
    EXPECT_TRUE(t->world().Find("menu") && t->world().Find("garden") && t->world().Find("room"));
    // Additive loads leave the active scene as it was.
    EXPECT_EQ(scenes.activeSceneName(), "menu");

    EXPECT_TRUE(scenes.UnloadScene("garden"));
    t->Frames(1);
    EXPECT_FALSE(t->world().Find("garden"));
    EXPECT_TRUE(t->world().Find("room"));
    // Index 2 is "garden". Unloading it again, like unloading an unknown name, returns false.
    EXPECT_FALSE(scenes.IsLoaded(2));
    EXPECT_FALSE(scenes.UnloadScene("garden"));
    EXPECT_FALSE(scenes.UnloadScene("nowhere"));
}

TEST_F(AsyncSceneFixture, AnUnknownOrBrokenSceneIsReportedAndTheOldOneStays) {
    auto& scenes = t->engine().scenes();
    // An unknown name gives no load object at all, whereas a listed scene gives one whose failure
    // shows only after its file was read.
    EXPECT_FALSE(scenes.LoadSceneAsync("cellar"));
    EXPECT_TRUE(log.Contains("Scene 'cellar' is not in the scene list", LogLevel::Error));
    auto broken = scenes.LoadSceneAsync("broken");
    ASSERT_TRUE(broken);
    t->Frames(2);
    EXPECT_TRUE(broken->isDone());
    EXPECT_TRUE(broken->failed());
    // A failed load still ends at full progress, so code that waits for the end does not wait
    // forever.
    EXPECT_FLOAT_EQ(broken->progress(), 1.0f);
    EXPECT_TRUE(log.Contains("scenes/broken.scene.json: /: broken JSON", LogLevel::Error));
    EXPECT_TRUE(t->world().Find("menu"));
    EXPECT_EQ(scenes.activeSceneName(), "menu");
    EXPECT_EQ(announced, (std::vector<std::string>{"menu"}));
}
