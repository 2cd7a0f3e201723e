/*
 * Steps an option control through a list of texts by its buttons and by the Left key, and ties
 * such a control to a mixer volume. The fixture wires the control, its values and the change sound
 * before it pushes the screen, so the first frames already show the chosen value. The volume test
 * builds its own engine without a screen and checks that index, mixer and stored preference agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SoundTestSupport.h"
#include "framework/audio/SoundMixer.h"
#include "framework/input/GamePad.h"
#include "framework/ui/SoundVolumeOption.h"
#include "framework/ui/UIOptionControl.h"
#include "framework/ui/UIScreen.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform_ui/UiTestSupport.h"

namespace {

// One screen with an option control "music" of three values between its minus and plus buttons.
class UIOptionControlTest : public ui_testing::UiTest {
  protected:
    UIOptionControlTest() {
        world().CreateObject("listener").AddComponent<engine::AudioListener>();
        engine::SceneObject& root = world().CreateObject("menu", &canvasObject);
        engine::SceneObject& panel = world().CreateObject("options", &root);
        panel.AddComponent<engine::CanvasGroup>();
        engine::SceneObject& row = ImageElement("music", &panel, 100, 400, 400, 50);
        minus = &ButtonElement("minus", &row, 0, 0, 50, 50);
        plus = &ButtonElement("plus", &row, 350, 0, 50, 50);
        value = &ImageElement("value", &row, 60, 0, 280, 50).AddComponent<engine::Text>();
        screen = &panel.AddComponent<framework::UIScreen>();
        control = &row.AddComponent<framework::UIOptionControl>();
        control->m_MinusButton.object.target = minus->object().handle();
        control->m_PlusButton.object.target = plus->object().handle();
        control->m_ValueText.object.target = value->object().handle();
        control->stringValues = {"off", "half", "full"};
        // The last of three values, so the control starts with nothing above it and the plus
        // button off.
        control->m_ValueIndex = 2;
        manager = &root.AddComponent<framework::UIScreenManager>();
        changeCue = framework_test::Config(framework_test::Clip("change", 0.1f));
        manager->m_ChangeCue.Assign(changeCue);
        manager->PushScreen(screen);
        t.Frames(5, 0.01f);
    }
    // Counts the voices listed now, not all that were ever started. The test that uses it runs no
    // frame after the click, so the 0.1 s clip cannot have run out, and a second sound would raise
    // the count to 2.
    int ChangeSounds() {
        int n = 0;
        for (const engine::Voice& v : t.engine().Service<engine::AudioSystem>().voices())
            n += v.clip && v.clip->name() == "change";
        return n;
    }

    engine::Button* minus = nullptr;
    engine::Button* plus = nullptr;
    engine::Text* value = nullptr;
    framework::UIScreen* screen = nullptr;
    framework::UIOptionControl* control = nullptr;
    framework::UIScreenManager* manager = nullptr;
    std::shared_ptr<framework::SoundConfig> changeCue;
};

}  // namespace

TEST_F(UIOptionControlTest, AtTheLastValuePlusIsOffAndMinusStepsDownWithOneChangeSound) {
    EXPECT_EQ(value->text, "full");
    EXPECT_FALSE(plus->interactable);
    EXPECT_TRUE(minus->interactable);
    minus->onClick.Invoke();
    EXPECT_EQ(control->valueIndex(), 1);
    EXPECT_EQ(value->text, "half");
    EXPECT_TRUE(plus->interactable);
    EXPECT_EQ(ChangeSounds(), 1);
    EXPECT_EQ(events().currentSelected(), &minus->object())
        << "the focus goes to the first selectable of the control";
    control->SetValueIndex(1);
    EXPECT_EQ(ChangeSounds(), 1) << "the same value is no change";
}

TEST_F(UIOptionControlTest, WhileSelectedMenuLeftStepsDown) {
    // The fixture has no GamePad, so the test adds one before it sends the key.
    world().CreateObject("pad").AddComponent<framework::GamePad>();
    events().SetSelected(&control->object());
    // The selection moves the focus; the Select notification is sent to the control directly.
    control->Send(framework::UIEventType::Select);
    t.input().Push(engine::KeyDown{engine::Key::Left});
    t.Frames(2, 0.01f);
    t.input().Push(engine::KeyUp{engine::Key::Left});
    t.Frames(2, 0.01f);
    // The key is held for two frames, yet the index goes from 2 to 1: one step for the press, not
    // one for each frame.
    EXPECT_EQ(control->valueIndex(), 1);
}

TEST(SoundVolumeOptionTest, TheControlSetsAndKeepsTheMixerVolume) {
    testing_support::TestEngine t;
    auto& audio = t.engine().Service<engine::AudioSystem>();
    engine::AudioMixer mixer("Main");
    mixer.AddGroup("Master");
    mixer.AddGroup("Music", 0);
    // The option's m_Parameter and the preferences key below use this same name, so all of them
    // must be changed together.
    mixer.ExposeParameter("Music Volume", 1);
    audio.AddMixer(std::move(mixer));
    framework::SoundMixer::SetMusicVolume(0.5f);

    engine::SceneObject& o = t.world().CreateObject("music", nullptr);
    // Kept inactive while it is assembled, so that the option finds the list of values and its
    // parameter name already set when the object is switched on.
    o.SetActive(false);
    auto& control = o.AddComponent<framework::UIOptionControl>();
    control.stringValues = {"0", "1", "2", "3", "4"};
    o.AddComponent<framework::SoundVolumeOption>().m_Parameter = "Music Volume";
    o.SetActive(true);
    // Five values divide the range 0 to 1 into steps of 0.25, so a volume of 0.5 is index 2, and
    // index 1 below gives 0.25.
    EXPECT_EQ(control.valueIndex(), 2) << "starts at the mixer's volume";
    t.Frames(1);
    control.SetValueIndex(1);
    EXPECT_NEAR(framework::SoundMixer::musicVolume(), 0.25f, 0.001f);
    // The fallback of 0 makes this fail if the volume reached the mixer but was never stored.
    EXPECT_NEAR(t.engine().preferences().GetFloat("Music Volume", 0), 0.25f, 0.001f);
}
