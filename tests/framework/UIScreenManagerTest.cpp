/*
 * Pushes, pops and replaces screens on a manager and follows each switch through its
 * notifications, the screens' visibility and the focused element. Each screen has a child that
 * appends what it receives to one log shared by both, so the order across screens can be checked.
 * Requests only start a switch; the tests then run frames of 0.01 s until the manager is idle
 * before they look at the outcome. A request made before that is dropped, so the waiting matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/GamePad.h"
#include "framework/text/LanguageUtility.h"
#include "framework/ui/AbstractUIEvent.h"
#include "framework/ui/UIScreen.h"
#include "framework/ui/UIScreenManager.h"
#include "platform_ui/UiTestSupport.h"

using framework::UIScreen;

namespace {

// Writes the notifications its screen receives into a shared log.
class NotificationLog : public framework::AbstractUIEvent {
    ENGINE_COMPONENT(NotificationLog)
  public:
    std::vector<std::string>* log = nullptr;

  protected:
    void OnEvent(const EventArgs& args) override {
        if (log)
            log->push_back(
                object().parent()->name() + " " +
                std::string(
                    engine::EnumNames<framework::UIEventType>::names[static_cast<int>(args.type)]));
    }
};

// Two screens "A" and "B", each with two buttons and a reaction that logs its notifications.
class UIScreenManagerTest : public ui_testing::UiTest {
  protected:
    UIScreenManagerTest() {
        engine::SceneObject& root = world().CreateObject("menu", &canvasObject);
        for (const char* name : {"A", "B"}) {
            engine::SceneObject& panel = world().CreateObject(name, &root);
            panel.AddComponent<engine::CanvasGroup>();
            auto& first = ButtonElement(std::string(name) + "0", &panel, 100, 400, 200, 50);
            ButtonElement(std::string(name) + "1", &panel, 100, 300, 200, 50);
            auto& screen = panel.AddComponent<UIScreen>();
            screen.m_FirstSelectedElement.target = first.object().handle();
            world().CreateObject("log", &panel).AddComponent<NotificationLog>().log = &log;
            screens.push_back(&screen);
        }
        // Added last, when both screens already exist below the root; after the frame that follows
        // they are hidden.
        manager = &root.AddComponent<framework::UIScreenManager>();
        t.Frames(1);
    }
    UIScreen& A() { return *screens[0]; }
    UIScreen& B() { return *screens[1]; }
    // Returns how many frames the switch took, 0 if none was running. With the cap it returns
    // `most` instead of hanging, and callers that ignore the number notice a stuck switch by their
    // later checks.
    int FramesUntilIdle(int most = 200) {
        int frames = 0;
        while (manager->isInTransition() && frames < most) {
            t.Frames(1, 0.01f);
            ++frames;
        }
        return frames;
    }

    std::vector<UIScreen*> screens;
    framework::UIScreenManager* manager = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(UIScreenManagerTest, AScreenPushedOnAnEmptyManagerIsActiveAtOnceAndEntersTwoFramesLater) {
    EXPECT_FALSE(A().object().activeSelf()) << "screens start hidden";
    // With no screen to fade out, the new one is active before the call returns. Visibility goes
    // from 0.99 to 1 in the first frame, ScreenEnter follows in the second, and the manager is
    // idle after the third.
    manager->PushScreen(&A());
    EXPECT_EQ(manager->activeScreen(), &A());
    EXPECT_FLOAT_EQ(A().visibility(), 0.99f);
    EXPECT_EQ(log, std::vector<std::string>{"A BeforeScreenEnter"});
    t.Frames(1, 0.01f);
    EXPECT_FLOAT_EQ(A().visibility(), 1);
    EXPECT_EQ(log.size(), 1u);
    t.Frames(1, 0.01f);
    EXPECT_EQ(log.back(), "A ScreenEnter");
    t.Frames(1, 0.01f);
    EXPECT_FALSE(manager->isInTransition());
    EXPECT_EQ(events().currentSelected(), A().firstSelectedElement()) << "focused on a desktop";
}

TEST_F(UIScreenManagerTest, PushThenPopFadesOutAndInAndRestoresTheFocus) {
    manager->PushScreen(&A());
    FramesUntilIdle();
    engine::SceneObject* second = world().Find("A1");
    // A1 is not the screen's first selected element, which is A0, so a restored focus can be told
    // from the default one.
    events().SetSelected(second);
    log.clear();

    manager->PushScreen(&B());
    const int frames = FramesUntilIdle();
    // 0.25 s is 25 frames, so the two fades take 50; the tolerance accepts 48 to 56 for the whole
    // switch.
    EXPECT_NEAR(frames, 52, 4) << "a quarter second out, a quarter second in";
    EXPECT_FALSE(A().object().activeSelf());
    EXPECT_EQ(manager->activeScreen(), &B());
    EXPECT_EQ(manager->screenDepth(), 2);
    // A has left completely before B hears anything: the fades run one after the other and do not
    // overlap.
    EXPECT_EQ(log, (std::vector<std::string>{"A BeforeScreenExit", "A ScreenExit",
                                             "B BeforeScreenEnter", "B ScreenEnter"}));

    manager->PopScreen();
    FramesUntilIdle();
    EXPECT_EQ(manager->activeScreen(), &A());
    EXPECT_EQ(manager->screenDepth(), 1);
    EXPECT_EQ(events().currentSelected(), second) << "the element focused when A was left";
}

TEST_F(UIScreenManagerTest, RequestsDuringASwitchAreDroppedAndOneScreenIsNotPopped) {
    manager->PushScreen(&A());
    FramesUntilIdle();
    manager->PushScreen(&B());
    // Three frames are 0.03 s of a fade-out of 0.25 s, so the switch is still running when the
    // next two requests come.
    t.Frames(3, 0.01f);
    manager->PushScreen(&A());
    manager->PopScreen();
    FramesUntilIdle();
    EXPECT_EQ(manager->activeScreen(), &B());
    EXPECT_EQ(manager->screenDepth(), 2);

    // Unlike a push, this leaves A as the only entry, so the pop below has nothing to return to
    // and starts no switch.
    manager->ShowScreen(&A());
    FramesUntilIdle();
    EXPECT_EQ(manager->screenDepth(), 1) << "the history was replaced";
    manager->PopScreen();
    EXPECT_FALSE(manager->isInTransition());
    EXPECT_EQ(manager->activeScreen(), &A());
}

TEST_F(UIScreenManagerTest, ALanguageChangeFadesTheShownScreenOutAndInOnce) {
    manager->PushScreen(&A());
    FramesUntilIdle();
    log.clear();
    const auto before = framework::LanguageUtility::gameLanguage();
    // The language is set through static functions and not through the fixture, so the test
    // assumes no starting value and picks one that differs from the current.
    framework::LanguageUtility::SetGameLanguage(before == framework::LanguageId::DE
                                                    ? framework::LanguageId::FR
                                                    : framework::LanguageId::DE);
    // The switch must already be running when SetGameLanguage returns; otherwise this would return
    // at once and the log would stay empty.
    FramesUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"A BeforeScreenExit", "A ScreenExit",
                                             "A BeforeScreenEnter", "A ScreenEnter"}));
    EXPECT_FLOAT_EQ(A().visibility(), 1);
}

TEST_F(UIScreenManagerTest, TheBackKeyPopsOnlyAboveTheFirstScreen) {
    world().CreateObject("pad").AddComponent<framework::GamePad>();
    manager->PushScreen(&A());
    FramesUntilIdle();
    manager->PushScreen(&B());
    FramesUntilIdle();
    t.input().Push(engine::KeyDown{engine::Key::Escape});
    t.Frames(2, 0.01f);
    // Released before the second press, so that one counts as a new press and not as the key still
    // being held.
    t.input().Push(engine::KeyUp{engine::Key::Escape});
    FramesUntilIdle();
    EXPECT_EQ(manager->activeScreen(), &A());
    t.input().Push(engine::KeyDown{engine::Key::Escape});
    t.Frames(2, 0.01f);
    EXPECT_FALSE(manager->isInTransition());
    EXPECT_EQ(manager->activeScreen(), &A());
}
