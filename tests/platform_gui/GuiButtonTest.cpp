/*
 * Feeds pointer events to GUI buttons and checks when a press counts. A probe component draws its
 * list of buttons in the GUI pass and adds up what Button reports, while the fixture pushes a
 * frame's events into the input before running that frame. The tests vary the event order and the
 * overlap, scale and position of the buttons. The last one puts a tap recognizer beside the probe
 * and checks that a tap on a button is claimed by the GUI and does not reach the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/gui/GuiSystem.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Rect holds x, y, width and height, so {100, 100, 200, 100} covers x 100-300. Tests may give the
// rectangle alone and take depth 0.
struct ProbeButton {
    Rect rect;
    int depth = 0;
    int presses = 0;
};

// Draws its buttons every GUI pass, with the matrix it is given, and counts their presses.
class ButtonProbe : public Component {
    ENGINE_COMPONENT(ButtonProbe)
  public:
    std::vector<ProbeButton> buttons;
    Mat4 matrix{1.0f};

  protected:
    void OnGui() override {
        GuiSystem& gui = GuiSystem::Current();
        gui.SetMatrix(matrix);
        for (ProbeButton& b : buttons) {
            gui.SetDepth(b.depth);
            if (gui.Button(b.rect, "ok"))
                ++b.presses;
        }
        // Put back so that whatever draws after this probe is not scaled.
        gui.SetMatrix(Mat4{1.0f});
    }
};

// Window pixels, origin top left; the button below covers x 100-300, y 100-200.
constexpr Vec2 kInside{150, 120};
constexpr Vec2 kInsideElsewhere{280, 190};
constexpr Vec2 kOutside{150, 500};
using Frame = std::vector<InputEvent>;

struct PressCase {
    const char* name;
    // Outer entries are frames, inner ones the events pushed before that frame runs. An empty
    // frame still runs, so a press reported late or twice would be counted.
    std::vector<Frame> frames;
    int presses;
};

const PressCase kPressCases[] = {
    {"down and up inside is one press",
     {{PointerDown{0, kInside}}, {PointerUp{0, kInsideElsewhere}}, {}},
     1},
    {"down inside and up outside is none",
     {{PointerDown{0, kInside}}, {PointerMove{0, kOutside}}, {PointerUp{0, kOutside}}, {}},
     0},
    {"up inside after down outside is none",
     {{PointerDown{0, kOutside}}, {PointerMove{0, kInside}}, {PointerUp{0, kInside}}, {}},
     0},
    {"leaving and coming back before the up still presses",
     {{PointerDown{0, kInside}},
      {PointerMove{0, kOutside}},
      {PointerMove{0, kInside}},
      {PointerUp{0, kInside}}},
     1},
    {"down and up within one frame presses once",
     {{PointerDown{0, kInside}, PointerUp{0, kInside}}, {}, {}},
     1},
    {"holding is no press", {{PointerDown{0, kInside}}, {}, {}}, 0},
    {"two taps are two presses",
     {{PointerDown{0, kInside}},
      {PointerUp{0, kInside}},
      {PointerDown{0, kInside}},
      {PointerUp{0, kInside}}},
     2},
    {"a second finger does not press", {{PointerDown{1, kInside}}, {PointerUp{1, kInside}}, {}}, 0},
};

struct GuiButtonFixture : ::testing::Test {
    testing_support::TestEngine t;
    ButtonProbe* probe = nullptr;

    void SetUp() override {
        // Asked for up front so the GUI system is there before the probe draws.
        t.engine().Service<GuiSystem>();
        probe = &t.world().CreateObject("probe").AddComponent<ButtonProbe>();
    }
    void Play(const std::vector<Frame>& frames) {
        for (const Frame& frame : frames) {
            for (const InputEvent& e : frame)
                t.input().Push(e);
            t.Frames(1);
        }
    }
};

}  // namespace

TEST_F(GuiButtonFixture, PressNeedsDownAndUpInsideTheSameButton) {
    probe->buttons = {{{100, 100, 200, 100}}};
    for (const PressCase& c : kPressCases) {
        // The cases share one probe, so the count starts again at zero.
        probe->buttons[0].presses = 0;
        Play(c.frames);
        EXPECT_EQ(probe->buttons[0].presses, c.presses) << c.name;
    }
}

TEST_F(GuiButtonFixture, OverlappingButtonsPressOnlyTheFrontOne) {
    // The lower depth is in front; at equal depths the one drawn last is on top.
    probe->buttons = {{{100, 100, 200, 100}, 5},
                      {{120, 100, 200, 100}, 0},
                      {{140, 100, 200, 100}, 0},
                      {{0, 0, 50, 50}, 0}};
    Play({{PointerDown{0, kInside}}, {PointerUp{0, kInside}}});
    // x 150 lies in the first three buttons. Depth 5 loses to depth 0, and of the two at depth 0
    // the later one, index 2, wins.
    EXPECT_EQ(probe->buttons[0].presses, 0);
    EXPECT_EQ(probe->buttons[1].presses, 0);
    EXPECT_EQ(probe->buttons[2].presses, 1);
    EXPECT_EQ(probe->buttons[3].presses, 0);
}

TEST_F(GuiButtonFixture, ScaledButtonIsHitInRealPixels) {
    // (50, 50, 100, 50) in units of half a pixel covers x 100-300, y 100-200 on screen.
    probe->matrix = Mat4{1.0f};
    probe->matrix[0][0] = probe->matrix[1][1] = 2.0f;
    probe->buttons = {{{50, 50, 100, 50}}};
    Play({{PointerDown{0, {60, 60}}}, {PointerUp{0, {60, 60}}}});  // inside the unscaled units
    EXPECT_EQ(probe->buttons[0].presses, 0);
    // (280, 190) on screen is (140, 95) in button units, inside x 50-150 and y 50-100.
    Play({{PointerDown{0, kInsideElsewhere}}, {PointerUp{0, kInsideElsewhere}}});
    EXPECT_EQ(probe->buttons[0].presses, 1);
}

TEST_F(GuiButtonFixture, ButtonThatMovedBetweenDownAndUpIsNotPressed) {
    probe->buttons = {{{100, 100, 200, 100}}};
    Play({{PointerDown{0, kInside}}});
    probe->buttons[0].rect.x = 110;  // a sliding panel: no longer the rectangle touched
    // x 150 is still inside the moved button, 110-310, so the changed rectangle alone prevents the
    // press.
    Play({{PointerUp{0, kInside}}});
    EXPECT_EQ(probe->buttons[0].presses, 0);
}

namespace {

class SceneTaps : public Component, public TapListener {
    ENGINE_COMPONENT(SceneTaps)
  public:
    int taps = 0;
    void OnTap(const TapGesture&) override { ++taps; }
};

TEST(GuiPointerClaim, ATapOnAGuiButtonIsTheGuisAndATapBesideItTheScenes) {
    testing_support::TestEngine t;
    t.engine().Service<GuiSystem>();
    SceneObject& o = t.world().CreateObject("hud");
    auto& probe = o.AddComponent<ButtonProbe>();
    probe.buttons.push_back({Rect{100, 100, 200, 100}});
    o.AddComponent<TapRecognizer>();
    auto& scene = o.AddComponent<SceneTaps>();
    t.Frames(1);  // the button has been drawn once
    // The totals run on from row to row: the second expects the one press from before and one new
    // tap.
    const struct {
        Vec2 at;
        int presses;
        int taps;
    } cases[] = {{kInside, 1, 0}, {kOutside, 1, 1}};
    for (const auto& c : cases) {
        t.input().Push(PointerDown{0, c.at});
        t.Frames(1);
        // Asked while the finger is still down, before the up ends the gesture.
        EXPECT_EQ(t.engine().pointerClaims().ClaimedByUi(0), c.taps == 0);
        t.input().Push(PointerUp{0, c.at});
        t.Frames(1);
        EXPECT_EQ(probe.buttons[0].presses, c.presses);
        EXPECT_EQ(scene.taps, c.taps);
    }
}

}  // namespace
