/*
 * Follows UI events from a button's event trigger to a component that records those its mask lets
 * through, and checks how the screen's interactable state filters them. The fixture pushes the
 * screen and lets the switch finish before a test fires events by hand. The last test uses the
 * same screen manager to fade a graphic's colour and replaces a running fade with a second one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/AbstractUIEvent.h"
#include "framework/ui/UIEventSetColor.h"
#include "framework/ui/UIScreen.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"
#include "platform_ui/UiTestSupport.h"

namespace {

// Counts what it is told, by event type.
class EventCounter : public framework::AbstractUIEvent {
    ENGINE_COMPONENT(EventCounter)
  public:
    framework::UIEventTypes mask = 0;
    std::vector<framework::UIEventType> heard;

  protected:
    void OnEvent(const EventArgs& args) override {
        if (framework::ContainsType(mask, args.type))
            heard.push_back(args.type);
    }
};

// A screen with one button whose event trigger feeds a counter.
class UIEventTest : public ui_testing::UiTest {
  protected:
    UIEventTest() {
        engine::SceneObject& root = world().CreateObject("menu", &canvasObject);
        engine::SceneObject& panel = world().CreateObject("screen", &root);
        panel.AddComponent<engine::CanvasGroup>();
        button = &ButtonElement("button", &panel, 100, 400, 200, 50);
        trigger = &button->object().AddComponent<engine::EventTrigger>();
        counter = &button->object().AddComponent<EventCounter>();
        counter->m_Trigger.object.target = button->object().handle();
        screen = &panel.AddComponent<framework::UIScreen>();
        manager = &root.AddComponent<framework::UIScreenManager>();
        manager->PushScreen(screen);
        // Three frames complete the switch that the push on an empty manager starts.
        t.Frames(3, 0.01f);
    }
    // Invokes the trigger's callbacks directly, with no pointer or key input, so what a test hears
    // depends on the trigger, the screen and the mask alone.
    void Fire(engine::EventTriggerType type) {
        engine::BaseEventData e(&events());
        trigger->On(type).Invoke(e);
    }

    engine::Button* button = nullptr;
    engine::EventTrigger* trigger = nullptr;
    EventCounter* counter = nullptr;
    framework::UIScreen* screen = nullptr;
    framework::UIScreenManager* manager = nullptr;
};

using framework::UIEventType;

}  // namespace

TEST_F(UIEventTest, AMaskOfSelectAndSubmitHearsSelectionAndClicksOnly) {
    // 160 is 128 + 32: two bits, for the two types this test expects to hear.
    counter->mask = 160;
    counter->heard.clear();
    counter->OnScreenEnter();
    Fire(engine::EventTriggerType::Select);
    Fire(engine::EventTriggerType::PointerClick);
    Fire(engine::EventTriggerType::Submit);
    Fire(engine::EventTriggerType::Deselect);
    // A click and a submit both arrive as Submit, hence two entries. The Deselect is not in the
    // mask and leaves none.
    EXPECT_EQ(counter->heard, (std::vector<UIEventType>{UIEventType::Select, UIEventType::Submit,
                                                        UIEventType::Submit}));
    counter->mask = 1;  // Nothing: no event has that type
    counter->heard.clear();
    Fire(engine::EventTriggerType::Select);
    counter->OnBeforeScreenEnter();
    EXPECT_TRUE(counter->heard.empty());
}

TEST_F(UIEventTest, AScreenThatIsNotInteractableGetsNoClickButStillADeselect) {
    counter->mask = 0xFF;
    screen->SetInteractable(false);
    counter->heard.clear();
    Fire(engine::EventTriggerType::PointerClick);
    Fire(engine::EventTriggerType::Select);
    Fire(engine::EventTriggerType::Deselect);
    // The mask lets Select and Submit through here, so it is the screen that holds them back. A
    // Deselect still arrives, which lets a reaction undo what an earlier Select did.
    EXPECT_EQ(counter->heard, std::vector<UIEventType>{UIEventType::Deselect});
}

TEST_F(UIEventTest, ASecondColourFadeStartsFromTheColourTheGraphicHasThen) {
    auto* image = button->object().GetComponent<engine::Image>();
    image->color = engine::Color::Black();
    manager->FadeColor(image, engine::Color::Black(), engine::Color::White(), 0.2f);
    t.Frames(10, 0.01f);  // half way
    const float halfWay = image->color.r;
    EXPECT_NEAR(halfWay, 0.5f, 0.1f);
    const engine::Color red{1, 0, 0, 1};
    manager->FadeColor(image, engine::Color::Black(), red, 0.2f);
    // The second fade on the same image replaces the first instead of running beside it.
    EXPECT_EQ(manager->fadeJobCount(), 1);
    t.Frames(1, 0.01f);
    // Green is 0 in both black and red, so a green near 0.5 can only come from the colour the
    // image had when the second fade began. The start colour passed in is not used while a fade is
    // running.
    EXPECT_NEAR(image->color.g, halfWay, 0.01f) << "from where it was, not from black";
    // 0.3 s more is longer than the 0.2 s fade, so the job has ended and the target colour is
    // reached exactly.
    t.Frames(30, 0.01f);
    EXPECT_EQ(image->color, red);
    EXPECT_EQ(manager->fadeJobCount(), 0);
}
