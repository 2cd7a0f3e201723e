#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenePhaseLog.h"
#include "framework/FrameworkComponents.h"
#include "framework/audio/SoundMixer.h"
#include "framework/messaging/Message.h"
#include "framework/messaging/Messages.h"
#include "framework/scenes/Loading.h"
#include "framework/text/LanguageUtility.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/DataAssets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "support/TestSupport.h"

namespace {

// The shipped framework demo, played with the keyboard.
class DemoSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& registry = t.engine().components();
        engine::RegisterUiComponents(registry);
        registry.Register<engine::Camera>();
        registry.Register<engine::MeshRenderer>();
        registry.Register<engine::MaterialList>();
        registry.Register<engine::SpriteRenderer>();
        registry.Register<engine::ParticleSystem>();
        registry.Register<engine::TrailRenderer>();
        registry.Register<engine::Animation>();
        registry.Register<engine::Animator>();
        registry.Register<engine::AudioSource>();
        registry.Register<engine::AudioListener>();
        framework::RegisterFrameworkComponents(registry);
        framework::RegisterFrameworkAssets(t.engine().Service<engine::DataAssets>());
        ASSERT_TRUE(t.engine().scenes().LoadBuildList());
        framework::LanguageUtility::SetGameLanguage(framework::LanguageId::ENUS);
        ASSERT_TRUE(t.engine().scenes().LoadScene(FirstScene()));
        Frames(60);
    }
    virtual const char* FirstScene() const { return "demo_menu"; }
    void Frames(int n) { t.Frames(n, 1.0f / 60.0f); }
    void Key(engine::Key key) {
        t.input().Push(engine::KeyDown{key});
        Frames(2);
        t.input().Push(engine::KeyUp{key});
        Frames(20);
    }
    std::string Selected() {
        engine::SceneObject* s = t.engine().Service<engine::EventSystem>().currentSelected();
        return s ? s->name() : "";
    }
    std::string TextOf(const std::string& path) {
        engine::SceneObject* o = t.world().Find(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    framework::UIScreenManager& Menu() {
        return *t.world().Find("menu")->GetComponent<framework::UIScreenManager>();
    }

    testing_support::TestEngine t;
};

}  // namespace

TEST_F(DemoSceneTest, TheMenuOpensWithItsTextsAndTheKeyboardMovesTheSelection) {
    EXPECT_EQ(Menu().activeScreen()->object().name(), "main");
    EXPECT_EQ(TextOf("menu/main/title"), "Framework demo");
    EXPECT_EQ(Selected(), "play");
    EXPECT_EQ(TextOf("menu/tooltip/text"), "Loads the demo scene through the loading screen");
    Key(engine::Key::Down);
    EXPECT_EQ(Selected(), "options");
}

TEST_F(DemoSceneTest, OptionsChangeTheVolumeAndTheLanguage) {
    Key(engine::Key::Down);
    Key(engine::Key::Return);
    Frames(60);
    ASSERT_EQ(Menu().activeScreen()->object().name(), "options");
    EXPECT_EQ(Selected(), "music");
    Key(engine::Key::Left);
    Key(engine::Key::Left);
    EXPECT_EQ(TextOf("menu/options/music/value"), "80 %");
    EXPECT_NEAR(framework::SoundMixer::musicVolume(), 0.8f, 0.001f);
    EXPECT_TRUE(Menu().activeScreen()->interactable());
    EXPECT_EQ(Selected(), "music");

    Key(engine::Key::Down);
    Key(engine::Key::Down);
    ASSERT_EQ(Selected(), "language");
    Key(engine::Key::Right);
    Frames(60);  // the screen fades out and in again in the new language
    EXPECT_EQ(framework::LanguageUtility::gameLanguage(), framework::LanguageId::DE);
    EXPECT_EQ(TextOf("menu/options/title"), "Optionen");
    EXPECT_EQ(TextOf("menu/options/language/value"), "Deutsch");

    Key(engine::Key::Escape);
    Frames(60);
    EXPECT_EQ(Menu().activeScreen()->object().name(), "main");
    EXPECT_EQ(TextOf("menu/main/play/label"), "Spielen");
}

TEST_F(DemoSceneTest, PlaySwitchesThroughTheLoadingSceneWithTheFourPhasesInOrder) {
    framework_test::ScenePhaseLog phases;
    framework::Message::PermanentSubscribe<framework::UnloadingSceneMessage>(&phases);
    framework::Message::PermanentSubscribe<framework::LoadingSceneMessage>(&phases);
    framework::Message::PermanentSubscribe<framework::ResetMessageSystemMessage>(&phases);
    framework::Message::PermanentSubscribe<framework::LoadingSceneCompletedMessage>(&phases);
    engine::ScopedLogCapture log;
    Key(engine::Key::Return);
    EXPECT_TRUE(framework::Loading::isLoading());
    bool sawLoadingScreen = false;
    for (int f = 0; f < 600 && framework::Loading::isLoading(); ++f) {
        Frames(1);
        sawLoadingScreen = sawLoadingScreen || TextOf("loadingMenu/wait/text") == "Loading ...";
    }
    EXPECT_FALSE(framework::Loading::isLoading());
    EXPECT_TRUE(sawLoadingScreen);
    EXPECT_EQ(phases.heard,
              (std::vector<std::string>{"unloading", "loading", "reset", "completed"}));
    EXPECT_EQ(t.engine().scenes().activeSceneName(), "demo_game");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    Frames(30);
    EXPECT_EQ(Selected(), "back");

    // And back: the menu scene brings a second Loading, which gives way to the first.
    phases.heard.clear();
    Key(engine::Key::Return);
    for (int f = 0; f < 600 && framework::Loading::isLoading(); ++f)
        Frames(1);
    EXPECT_EQ(t.engine().scenes().activeSceneName(), "demo_menu");
    EXPECT_EQ(t.world().FindObjectsOfType<framework::Loading>().size(), 1u);
    EXPECT_EQ(phases.heard.size(), 4u);
}

namespace {

class DemoEntryTest : public DemoSceneTest {
  protected:
    const char* FirstScene() const override { return "frameworkdemo"; }
};

}  // namespace

TEST_F(DemoEntryTest, TheEntrySceneLoadsTheMenuThroughTheLoadingFlow) {
    for (int f = 0; f < 600 && (framework::Loading::isLoading() ||
                                t.engine().scenes().activeSceneName() != "demo_menu");
         ++f)
        Frames(1);
    EXPECT_EQ(t.engine().scenes().activeSceneName(), "demo_menu");
    EXPECT_FALSE(framework::Loading::isLoading());
    Frames(60);
    EXPECT_EQ(Menu().activeScreen()->object().name(), "main");
    EXPECT_EQ(t.world().FindObjectsOfType<framework::Loading>().size(), 1u);
    framework::Loading* loading = t.world().FindObjectsOfType<framework::Loading>()[0];
    for (engine::CanvasGroup* overlay :
         {loading->m_TransitionFromSplashscreen.get(), loading->m_Transition.get()}) {
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->object().activeInHierarchy())
            << overlay->object().name() << " is put away";
    }
}

TEST_F(DemoSceneTest, TheWheelScrollsTheListAlsoThroughTheHintLyingOverIt) {
    Key(engine::Key::Down);
    Key(engine::Key::Down);
    Key(engine::Key::Return);
    Frames(200);  // the cover fades in and out
    ASSERT_EQ(Menu().activeScreen()->object().name(), "widgets");
    auto* list = t.world().Find("menu/widgets/list")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    const engine::Rect screen = t.engine().Service<engine::CanvasSystem>().screenRect();
    auto centreOf = [&](const std::string& path) {
        const engine::Rect r =
            t.world().Find(path)->GetComponent<engine::RectTransform>()->canvasRect();
        // window pixels: origin top left
        return engine::Vec2{r.x + r.width / 2, screen.height - (r.y + r.height / 2)};
    };
    auto wheel = [&](engine::Vec2 at) {
        const float before = list->verticalNormalizedPosition();
        t.input().Push(engine::PointerMove{0, at});
        Frames(1);
        t.input().Push(engine::Scrolled{{0, -1}});
        Frames(1);
        return before - list->verticalNormalizedPosition();
    };
    // Over an entry the input module's own wheel event scrolls; the follower adds nothing.
    const float overEntry = wheel(centreOf("menu/widgets/list/content/entry2"));
    EXPECT_GT(overEntry, 0.0f);
    // Over the hint in front of the list the follower's relay scrolls it by the same step.
    EXPECT_NEAR(wheel(centreOf("menu/widgets/list_hint")), overEntry, 1e-4f);
    // Beside the list nothing scrolls.
    EXPECT_EQ(wheel(centreOf("menu/widgets/picture")), 0.0f);
}
