/*
 * Covers object and asset creation through God, the scene names and paths of ApplicationUtility,
 * and the start-up sequence of ApplicationEntry. The fixture fills a temporary data directory with
 * one template and six empty scenes, then starts an engine on it and loads the build list. The
 * base fixture already holds an engine of its own; the tests work with the later one, t, and
 * expect the static God calls to act on it. Changes that take effect over time are checked by
 * running frames on t and watching handles.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FrameworkTest.h"
#include "framework/scenes/ApplicationEntry.h"
#include "framework/scenes/God.h"
#include "framework/scenes/TimeManager.h"
#include "support/TestSupport.h"

using framework::ApplicationEntry;
using framework::ApplicationUtility;
using framework::God;

namespace {

class GodTest : public framework_test::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::EngineConfig config;
        config.dataDir = data.path();
        Write("templates/box.json", R"({"name": "box"})");
        // The names cover the cases of the scene name test: menu_extra and game_one_b extend the
        // name of another listed scene, while game_one does not, as there is no scene called game.
        // Game_Two adds a capital letter.
        Write(
            "scenes/build.json",
            R"({"scenes": ["applicationentry", "menu", "menu_extra", "game_one", "game_one_b", "Game_Two"]})");
        for (const char* name :
             {"applicationentry", "menu", "menu_extra", "game_one", "game_one_b", "Game_Two"}) {
            // Each listed scene gets a file, without objects, so that it can be loaded.
            Write(std::string("scenes/") + name + ".scene.json", R"({"objects": []})");
        }
        t = std::make_unique<testing_support::TestEngine>(config);
        // The scene names come from the build list, which is loaded here once its file exists.
        t->engine().scenes().LoadBuildList();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the later engine ends before the base
        // fixture's.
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

// Carries no data; the test only asks whether a component of this type is on the object.
struct Marker : engine::Component {
    ENGINE_COMPONENT(Marker)
};

// An entry whose OnStart takes three frames, so a test can tell whether the scene load waits for
// the routine to finish.
class SlowEntry : public ApplicationEntry {
    ENGINE_COMPONENT(SlowEntry)
  public:
    int startFrames = 0;

  protected:
    engine::Routine OnStart() override {
        for (int i = 0; i < 3; ++i) {
            // Counted before the wait, so the count is 1 as soon as the routine starts and 3 while
            // its last wait is still pending.
            ++startFrames;
            co_await engine::NextFrame{};
        }
    }
};

}  // namespace

TEST_F(GodTest, CreatesInstantiatesAndDestroys) {
    engine::SceneObject& empty = God::CreateObject("thing");
    EXPECT_EQ(empty.name(), "thing");
    engine::SceneObject& withMarker = God::CreateObjectWith<Marker>("marked", &empty);
    EXPECT_NE(withMarker.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(withMarker.parent(), &empty);
    engine::SceneObject* box =
        God::Instantiate("templates/box.json", engine::Vec3(1, 2, 3), engine::Quat(1, 0, 0, 0));
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->transform().position().y, 2.0f, 1e-6f);
    // Handles are taken before destruction because the references can't be used afterwards.
    // Destroy is checked after a frame, DestroyImmediate right after the call.
    auto boxHandle = box->handle();
    God::Destroy(*box);
    t->Frames(1);
    EXPECT_FALSE(boxHandle);
    auto emptyHandle = empty.handle();
    God::DestroyImmediate(empty);
    EXPECT_FALSE(emptyHandle);
}

TEST_F(GodTest, DelayedDestroyCountsScaledTime) {
    engine::SceneObject& o = God::CreateObject("later");
    auto handle = o.handle();
    God::Destroy(o, 0.5f);
    // 0.4 s have passed here and 0.7 s after the next three frames. Both keep well clear of the
    // 0.5 s limit, so rounding in the 0.1 steps does not matter.
    t->Frames(4, 0.1f);
    EXPECT_TRUE(handle);
    t->Frames(3, 0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(GodTest, AssetsByTypeAndName) {
    struct Settings {
        int volume = 7;
    };
    auto s = God::CreateAsset<Settings>();
    EXPECT_EQ(s->volume, 7);
    // Creating by type works without this; creating by name needs it. The named form returns a
    // pointer without the type, so the caller casts it to the type registered under that name. An
    // unknown name gives null.
    God::RegisterAssetType<Settings>("Settings");
    auto byName = std::static_pointer_cast<Settings>(God::CreateAsset("Settings"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->volume, 7);
    EXPECT_EQ(God::CreateAsset("Unknown"), nullptr);
}

TEST_F(GodTest, SceneNamesWithAndWithoutAddons) {
    std::vector<std::string> all, main, addons, games;
    ApplicationUtility::GetSceneNames(all, true);
    EXPECT_EQ(all.size(), 6u);
    ApplicationUtility::GetSceneNames(main, false);
    // Without add-ons, menu_extra (which extends menu) and game_one_b (which extends game_one)
    // drop out, leaving four of six names in build order.
    EXPECT_EQ(main, (std::vector<std::string>{"applicationentry", "menu", "game_one", "Game_Two"}));
    // The case of the requested name does not matter: MENU finds the add-on of menu.
    ApplicationUtility::GetAddonSceneNamesFor("MENU", addons);
    EXPECT_EQ(addons, (std::vector<std::string>{"menu_extra"}));
    ApplicationUtility::GetGameSceneNames(games, false);
    EXPECT_EQ(games, (std::vector<std::string>{"game_one", "Game_Two"}));
}

// Only the name passed in is lower-cased; the data directory in front of it keeps its spelling.
TEST_F(GodTest, StreamingPathsAreLowerCased) {
    EXPECT_EQ(ApplicationUtility::CombineStreamingAssetsPath("Library.JSON"),
              (data.path() / "streaming").string() + "/library.json");
    EXPECT_EQ(ApplicationUtility::CombineBundlePath("Main"),
              (data.path() / "streaming").string() + "/bundles/main");
}

TEST_F(GodTest, EntryWaitsForTheLibraryRunsOnStartAndLoadsTheScene) {
    bool libraryLoaded = false;
    bool reading = false;
    std::string loaded;
    // The hooks are set before the entry is added, because adding the component already starts the
    // reading, before a frame runs.
    auto& hooks = t->engine().Service<ApplicationEntry::LoadingHooks>();
    hooks.startReadingSceneLibrary = [&] { reading = true; };
    hooks.sceneLibraryLoaded = [&] { return libraryLoaded; };
    hooks.loadScene = [&](std::string_view name, const std::vector<std::string>& extra) {
        loaded = std::string(name);
        EXPECT_TRUE(extra.empty());
    };
    engine::SceneObject& o = t->world().CreateObject("entry");
    SlowEntry& entry = o.AddComponent<SlowEntry>();
    // Set after the component is added but before the first frame; the name is used only when the
    // scene is loaded.
    entry.m_Scene.m_SceneName = "menu";
    EXPECT_TRUE(reading);
    EXPECT_TRUE(framework::TimeManager::initialized());
    // OnStart must not begin while the library is missing, however many frames pass; five are
    // tried.
    t->Frames(5);
    EXPECT_EQ(entry.startFrames, 0);
    libraryLoaded = true;
    t->Frames(2);
    EXPECT_GT(entry.startFrames, 0);
    // OnStart has begun but still has waits left, so nothing may be loaded yet. The four further
    // frames are enough for the rest of the routine and the load.
    EXPECT_TRUE(loaded.empty());
    t->Frames(4);
    EXPECT_EQ(entry.startFrames, 3);
    EXPECT_EQ(loaded, "menu");
    EXPECT_TRUE(entry.done());
}

// No hooks are set here, so the entry falls back on the engine's own scene manager, which really
// replaces the scene. That destroys the entry, so it is followed by a handle and not through the
// reference.
TEST_F(GodTest, EntryLoadsThroughTheEngineSceneManagerByDefault) {
    engine::SceneObject& o = t->world().CreateObject("entry");
    ApplicationEntry& entry = o.AddComponent<ApplicationEntry>();
    entry.m_Scene.m_SceneName = "menu";
    auto handle = entry.handle<ApplicationEntry>();
    t->Frames(4);
    EXPECT_EQ(t->engine().scenes().activeSceneName(), "menu");
    EXPECT_FALSE(handle);  // the entry's object went with the single scene load
}
