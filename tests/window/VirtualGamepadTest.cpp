// A pad plugged in through SDL's virtual joystick reaches the framework's GamePad through the
// window backend's game-controller mapping and moves the menu selection. SDL needs a display
// for its event loop: without one the test runs itself again under xvfb-run.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/input/GamePad.h"
#include "framework/input/NintendoSwitchInputModule.h"
#include "platform/Strings.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform_ui/UiTestSupport.h"

namespace {

std::string SelfPath() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

// Runs this very test in a fresh process on a virtual display.
void RunUnderVirtualDisplay(const std::string& test) {
    if (testing_support::RunCommand("command -v xvfb-run").status != 0)
        GTEST_SKIP() << "no display and no xvfb-run";
    const auto r = testing_support::RunCommand("xvfb-run -a -s '-screen 0 1280x720x24' " +
                                               testing_support::Quoted(SelfPath()) +
                                               " --gtest_filter=" + test);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

class VirtualGamepadTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i)
            buttons.push_back(&ButtonElement(engine::Concat({"b", std::to_string(i)}), nullptr, 100,
                                             600 - 70.0f * i, 200, 50));
        events().SetFirstSelected(&buttons[0]->object());
        events().SetInputModule(std::make_unique<framework::NintendoSwitchInputModule>());
        world().CreateObject("pad").AddComponent<framework::GamePad>();
    }
    void TearDown() override {
        if (pad)
            SDL_JoystickClose(pad);
        if (virtualIndex >= 0)
            SDL_JoystickDetachVirtual(virtualIndex);
    }

    int SelectedIndex() {
        engine::SceneObject* s = events().currentSelected();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (s == &buttons[i]->object())
                return static_cast<int>(i);
        return -1;
    }
    // One frame: what the window saw goes into the engine's input, then the engine steps.
    void Frame() {
        polled.clear();
        window->Poll(0, 0, polled);
        for (const engine::InputEvent& e : polled) {
            if (std::holds_alternative<engine::GamepadConnected>(e))
                connected = true;
            t.input().Push(e);
        }
        t.Frames(1, 0.01f);
    }

    std::unique_ptr<engine::SdlWindow> window;
    SDL_Joystick* pad = nullptr;
    int virtualIndex = -1;
    bool connected = false;
    std::vector<engine::InputEvent> polled;
    std::vector<engine::Button*> buttons;
};

}  // namespace

TEST_F(VirtualGamepadTest, StickAndDpadOfAVirtualPadMoveTheSelection) {
    if (!engine::DisplayAvailable()) {
        RunUnderVirtualDisplay("VirtualGamepadTest.StickAndDpadOfAVirtualPadMoveTheSelection");
        return;
    }
    // SDL drops pad events while none of the program's windows has the input focus, and on a
    // virtual display without a window manager the focus comes when it comes.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::string error;
    engine::WindowConfig config;
    config.width = 320;
    config.height = 240;
    config.vsync = false;
    window = engine::SdlWindow::Open(config, error);
    ASSERT_TRUE(window) << error;

    // Laid out as a game controller: the axes and buttons in SDL's controller order.
    virtualIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                             SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(virtualIndex, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(virtualIndex)) << "SDL maps a virtual controller itself";
    pad = SDL_JoystickOpen(virtualIndex);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    for (int f = 0; f < 30 && !connected; ++f)
        Frame();
    ASSERT_TRUE(connected) << "the window reports the pad";
    for (int f = 0; f < 30; ++f)
        Frame();  // the start-up frames pass

    // Left stick pushed down: the first move brings the selection in, the next one moves it.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
    for (int f = 0; f < 3; ++f)
        Frame();
    EXPECT_EQ(SelectedIndex(), 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    for (int f = 0; f < 20; ++f)
        Frame();
    EXPECT_EQ(SelectedIndex(), 1) << "a centred stick stays";

    // The d-pad (buttons in the controller mapping) moves it too.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
    for (int f = 0; f < 3; ++f)
        Frame();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_RELEASED);
    for (int f = 0; f < 5; ++f)
        Frame();
    EXPECT_EQ(SelectedIndex(), 2);

    // A on the pad submits the selected button.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Frame();
    Frame();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    Frame();
    EXPECT_EQ(clicked, std::vector<std::string>{"b2"});
}
