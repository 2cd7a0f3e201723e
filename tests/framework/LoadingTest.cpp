/*
 * Runs whole scene switches through Loading in a test engine and checks the messages sent, the
 * order of the scene loads, the loading menu and the display settings. The fixture writes the
 * scenes as JSON, loads the start scene that holds the Loading object and only then begins to
 * record. Loaded scene names go to loads through a listener, and the phase messages go to phases.
 * A switch spreads over many frames, so a test requests it and then runs frames, mostly through
 * RunSwitch(), until Loading::isLoading() is false. The tests of scene references and of the
 * library parser at the end need no fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ScenePhaseLog.h"
#include "framework/FrameworkComponents.h"
#include "framework/messaging/Message.h"
#include "framework/messaging/Messages.h"
#include "framework/scenes/Loading.h"
#include "framework/scenes/SceneLibrary.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/DataAssets.h"
#include "platform/DisplaySettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ui/UiComponents.h"
#include "support/TestSupport.h"

using framework::Loading;

namespace {

// A start scene with the Loading object, the "loading" scene with its menu, a target with two
// add-ons (one of them with an add-on of its own) and two extra scenes.
class LoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Write("scenes/build.json", R"({"scenes": ["start", "loading", "target", "target_a",
            "target_a_b", "extra1", "extra2", "other"]})");
        // The transitions are given as object paths, the root's name followed by the child's, so
        // they have to match the names of the children below.
        Write("scenes/start.scene.json", R"({"objects": [{"name": "loader",
            "components": [{"type": "Loading", "m_TransitionFromSplashscreen": "loader/splash",
                            "m_Transition": "loader/fade"}],
            "children": [{"name": "splash", "components": [{"type": "CanvasGroup"}]},
                         {"name": "fade", "components": [{"type": "CanvasGroup"}]}]}]})");
        Write("scenes/loading.scene.json", R"({"objects": [{"name": "loadingMenu",
            "components": [{"type": "Canvas"},
                           {"type": "UIScreenManager", "m_DefaultScreen": "loadingMenu/wait"}],
            "children": [{"name": "wait", "components": [{"type": "CanvasGroup"},
                                                          {"type": "UIScreen"}]}]}]})");
        // Each of these scenes holds one object called in_ plus the scene's name, so finding
        // in_target in the world shows that target has been loaded.
        for (const char* name : {"target", "target_a", "target_a_b", "extra1", "extra2", "other"})
            Write(std::string("scenes/") + name + ".scene.json",
                  std::string(R"({"objects": [{"name": "in_)") + name + R"("}]})");
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
        // The scene files name their components by type, so all types are registered before the
        // first scene is loaded.
        engine::RegisterUiComponents(t->engine().components());
        framework::RegisterFrameworkComponents(t->engine().components());
        ASSERT_TRUE(t->engine().scenes().LoadBuildList());
        t->engine().scenes().AddLoadedListener(
            [this](const engine::SceneInfo& scene, engine::LoadSceneMode) {
                loads.emplace_back(scene.name);
            });
        // Index 0 is start, the first name in the build list.
        ASSERT_TRUE(t->engine().scenes().LoadSceneNow(0));
        t->Frames(1);
        // Drops the load of the start scene, so that loads lists only what a switch brings in.
        loads.clear();
        // The subscriptions are permanent because the log has to go on hearing messages after the
        // reset phase: completed is sent after reset.
        framework::Message::PermanentSubscribe<framework::UnloadingSceneMessage>(&phases);
        framework::Message::PermanentSubscribe<framework::LoadingSceneMessage>(&phases);
        framework::Message::PermanentSubscribe<framework::ResetMessageSystemMessage>(&phases);
        framework::Message::PermanentSubscribe<framework::LoadingSceneCompletedMessage>(&phases);
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((data.path() / rel).parent_path());
        std::ofstream(data.path() / rel) << text;
    }
    // Frames until the switch has ended.
    int RunSwitch(int most = 2000) {
        int frames = 0;
        while (Loading::isLoading() && frames < most) {
            t->Frames(1, 1.0f / 60.0f);
            ++frames;
        }
        return frames;
    }

    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
    std::vector<std::string> loads;
    framework_test::ScenePhaseLog phases;
};

}  // namespace

TEST_F(LoadingTest, ASwitchSendsTheFourPhasesInOrderAndLoadsAddonsThenExtrasLastFirst) {
    engine::ScopedLogCapture log;
    // The scene is found in spite of the mixed case and is reported under its own name, target.
    Loading::LoadScene("TaRgEt", {"extra1", "extra2"});
    EXPECT_TRUE(Loading::isLoading());
    Loading::LoadScene("other", {});  // ignored while the switch runs
    const int frames = RunSwitch();
    EXPECT_FALSE(Loading::isLoading()) << "still loading after " << frames << " frames";
    EXPECT_EQ(phases.heard,
              (std::vector<std::string>{"unloading", "loading", "reset", "completed"}));
    // The loading scene comes first, then target, its add-on target_a and that one's add-on
    // target_a_b. The extras follow from the back of the list: extra2, then extra1. The ignored
    // request for other leaves no trace.
    EXPECT_EQ(loads, (std::vector<std::string>{"loading", "target", "target_a", "target_a_b",
                                               "extra2", "extra1"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(t->world().Find("loadingMenu"), nullptr) << "the loading scene's objects go";
    EXPECT_NE(t->world().Find("in_target_a_b"), nullptr);
    EXPECT_NE(t->world().Find("loader"), nullptr) << "Loading stays";
    EXPECT_FLOAT_EQ(Loading::progress(), 1);
}

TEST_F(LoadingTest, TheLoadingMenuShowsItsDefaultScreenDuringTheSwitch) {
    Loading::LoadScene("target", {});
    framework::UIScreenManager* menu = nullptr;
    // Looks after every frame, as the frame in which the loading scene appears is not fixed; after
    // 200 frames the search gives up and the assertion below fails.
    for (int f = 0; f < 200 && !menu; ++f) {
        t->Frames(1);
        if (engine::SceneObject* o = t->world().Find("loadingMenu"))
            menu = o->GetComponent<framework::UIScreenManager>();
    }
    ASSERT_NE(menu, nullptr);
    // Gives the screen manager two frames to open its default screen.
    t->Frames(2);
    ASSERT_NE(menu->activeScreen(), nullptr);
    EXPECT_EQ(menu->activeScreen()->object().name(), "wait");
    // Lets the switch finish before the engine is taken down. The loading scene's objects go with
    // it, so menu must not be used after this.
    RunSwitch();
}

TEST_F(LoadingTest, SceneReferencesGoThroughTheLibrary) {
    Write("streaming/scene_library.json", R"({"m_List": [
        {"sceneRef": {"m_G": 1, "m_U": 2, "m_I": 3, "m_D": 4}, "sceneName": "target"}]})");
    // The library file was written after the engine had started, so it is read explicitly here.
    framework::SceneLibrary::LoadAsync();
    framework::SceneReference known;
    known.m_G = 1;
    known.m_U = 2;
    known.m_I = 3;
    known.m_D = 4;
    EXPECT_EQ(known.name(), "target");
    framework::SceneReference unknown = known;
    // A single differing word is enough to miss the entry: all four have to match. The result is
    // an empty name, not an error.
    unknown.m_D = 5;
    EXPECT_EQ(unknown.name(), "");
    Loading::LoadScene(unknown, {});
    EXPECT_FALSE(Loading::isLoading()) << "an unknown reference is ignored";
    Loading::LoadScene(known, {});
    RunSwitch();
    EXPECT_NE(t->world().Find("in_target"), nullptr);
}

TEST(SceneReferenceTest, ValidityAndTextForm) {
    framework::SceneReference zero;
    EXPECT_FALSE(zero.isValid());
    framework::SceneReference wraps;
    // Validity depends on the sum of the four words, so a reference can be invalid although some
    // words are not zero: -1 is 0xFFFFFFFF, and adding 1 wraps to 0.
    wraps.m_G = -1;
    wraps.m_U = 1;
    EXPECT_FALSE(wraps.isValid()) << "the words sum to 0 modulo 2^32";
    const auto parsed = framework::SceneReference::FromGUID("0123456789ABCDEFfedcba9876543210");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->isValid());
    // Either case is accepted on input, but the text is written in lower case.
    EXPECT_EQ(parsed->ToGUID(), "0123456789abcdeffedcba9876543210");
    // Text of the wrong length gives no reference, and neither does text of the right length with
    // a character that is not a hex digit, such as the x below.
    EXPECT_FALSE(framework::SceneReference::FromGUID("0123"));
    EXPECT_FALSE(framework::SceneReference::FromGUID("0123456789abcdefxedcba9876543210"));
}

TEST(SceneLibraryTest, ADamagedFileIsReportedAndGivesAnEmptyLibrary) {
    engine::ScopedLogCapture log;
    // The scene name is a number where text is expected. The damaged entry is not kept with
    // defaults; the library comes back empty.
    const auto library =
        framework::SceneLibrary::Parse(R"({"m_List": [{"sceneName": 3}]})", "scene_library.json");
    EXPECT_TRUE(library.m_List.empty());
    // Asserted, not just expected, because the next line reads the first log entry and there has
    // to be one.
    ASSERT_GE(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("scene_library.json"), std::string::npos);
}

TEST_F(LoadingTest, ASwitchRunsUnpacedAtLowDetailAndGivesBothBackAfterwards) {
    auto& display = t->engine().Service<engine::DisplaySettings>();
    // Both values differ from those used during a switch, 0 and 0.1, so the checks at the end can
    // only pass if they were put back.
    display.vSyncCount = 2;
    display.lodBias = 1.5f;
    Loading::LoadScene("target", {});
    bool lowWhileLoadingMenu = false;
    // Stops as soon as the target's object exists, so the check covers the time in which the
    // loading menu is up.
    while (Loading::isLoading() && t->world().Find("in_target") == nullptr) {
        t->Frames(1, 1.0f / 60.0f);
        if (t->world().Find("loadingMenu") != nullptr)
            lowWhileLoadingMenu = display.vSyncCount == 0 && display.lodBias == 0.1f;
    }
    EXPECT_TRUE(lowWhileLoadingMenu);
    RunSwitch();
    EXPECT_EQ(display.vSyncCount, 2);
    EXPECT_FLOAT_EQ(display.lodBias, 1.5f);
}
