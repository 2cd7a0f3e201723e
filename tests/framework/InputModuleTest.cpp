#include <gtest/gtest.h>

#include "framework/input/GamePad.h"
#include "framework/input/NintendoSwitchInputModule.h"
#include "platform/Strings.h"
#include "platform_ui/UiTestSupport.h"

using framework::NintendoSwitchInputModule;

namespace {

// A column of buttons, "b0" at the top; the framework's module drives the event system and a
// GamePad is in the scene.
class InputModuleTest : public ui_testing::UiTest {
  protected:
    InputModuleTest() {
        for (int i = 0; i < 8; ++i)
            buttons.push_back(&ButtonElement(engine::Concat({"b", std::to_string(i)}), nullptr, 100,
                                             600 - 70.0f * i, 200, 50));
        events().SetFirstSelected(&buttons[0]->object());
        events().SetInputModule(std::make_unique<NintendoSwitchInputModule>());
        world().CreateObject("pad").AddComponent<framework::GamePad>();
        t.Frames(30, 0.01f);  // some time has passed since start-up
    }
    int SelectedIndex() {
        engine::SceneObject* s = events().currentSelected();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (s == &buttons[i]->object())
                return static_cast<int>(i);
        return -1;
    }
    // Frames (of 10 ms) at which the selection changed while `frames` frames ran.
    std::vector<int> MovesDuring(int frames) {
        std::vector<int> moves;
        int last = SelectedIndex();
        for (int f = 0; f < frames; ++f) {
            t.Frames(1, 0.01f);
            if (SelectedIndex() != last)
                moves.push_back(f);
            last = SelectedIndex();
        }
        return moves;
    }

    std::vector<engine::Button*> buttons;
};

}  // namespace

TEST_F(InputModuleTest, HeldDirectionMovesOnceThenAfterTheRepeatDelayThenTenTimesASecond) {
    t.input().Push(engine::KeyDown{engine::Key::Down});
    const std::vector<int> moves = MovesDuring(80);
    ASSERT_GE(moves.size(), 5u) << testing::PrintToString(moves);
    EXPECT_EQ(moves[0], 0) << "the first input brings the selection in";
    EXPECT_LE(moves[1], 2);
    EXPECT_NEAR(moves[2] - moves[1], 50, 2) << "the repeat delay of 0.5 s";
    EXPECT_NEAR(moves[3] - moves[2], 10, 2);
    EXPECT_NEAR(moves[4] - moves[3], 10, 2);
    EXPECT_EQ(SelectedIndex(), static_cast<int>(moves.size()) - 1);
}

TEST_F(InputModuleTest, AReversedDirectionWaitsATenthUnlessANamedAxisIsPressed) {
    events().SetFirstSelected(&buttons[3]->object());
    t.input().Push(engine::GamepadConnected{0, "pad"});
    t.input().Push(engine::GamepadAxis{0, 1, 1});  // left stick down
    std::vector<int> moves = MovesDuring(3);
    ASSERT_EQ(moves.size(), 2u) << "selected, then moved: " << testing::PrintToString(moves);
    EXPECT_EQ(SelectedIndex(), 4);
    t.input().Push(engine::GamepadAxis{0, 1, -1});  // and up at once
    moves = MovesDuring(15);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_GE(moves[0], 7) << "no sooner than 0.1 s after the previous move";
    EXPECT_EQ(SelectedIndex(), 3);
    t.Frames(3, 0.01f);
    // Still up: a repeat would wait 0.5 s, but a press of a named axis moves at once.
    t.input().Push(engine::KeyDown{engine::Key::Up});
    t.Frames(1, 0.01f);
    EXPECT_EQ(SelectedIndex(), 2);
}

TEST_F(InputModuleTest, SubmitFromThePadClicksTheSelectedButton) {
    t.input().Push(engine::GamepadConnected{0, "pad"});
    t.input().Push(engine::GamepadButton{0, 0, true});  // A
    t.Frames(3, 0.01f);
    EXPECT_EQ(SelectedIndex(), 0) << "input brought the first selection in";
    EXPECT_EQ(clicked, std::vector<std::string>{"b0"}) << "one press, one click";
}
