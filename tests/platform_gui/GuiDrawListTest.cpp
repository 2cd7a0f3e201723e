/*
 * Checks the draw commands that GuiSystem records during a pass: their order, tint and place in
 * real pixels, and what is left out. Tests either call BeginPass and EndPass themselves or let an
 * engine frame run the pass, and then read drawList. Depth, colour and matrix are settings that
 * affect the calls after them, so the order of calls matters. Pictures carry distinct names, which
 * lets commands be told apart without looking at pixels.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/gui/GuiSystem.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// The small default size serves tests where just the name matters; the button test passes real
// sizes because content is fitted by them.
TexturePtr Picture(const char* name, int w = 4, int h = 4) {
    return std::make_shared<Texture>(name, w, h);
}

// Lists the commands in drawing order, by their text or by their picture's name. A command that is
// not text must have a texture, as it is read without a check.
std::vector<std::string> Names(const GuiDrawList& list) {
    std::vector<std::string> names;
    for (const GuiDrawCommand& c : list.commands())
        names.push_back(c.kind == GuiCommandKind::Text ? c.text : c.texture->name());
    return names;
}

struct GuiFixture : ::testing::Test {
    testing_support::TestEngine t;
    // Taken from the engine in t, so t has to be declared before it.
    GuiSystem& gui = t.engine().Service<GuiSystem>();
    const Rect r{10, 20, 30, 40};
};

// Draws a label showing the frame number, so that each pass's list can be told apart.
class FrameLabel : public Component {
    ENGINE_COMPONENT(FrameLabel)
  protected:
    void OnGui() override {
        GuiSystem::Current().Label({0, 0, 100, 20}, std::to_string(object().world().frame()));
    }
};

}  // namespace

TEST_F(GuiFixture, ListRunsBackToFrontByDepthKeepingCallOrderWithinADepth) {
    gui.BeginPass();
    gui.SetDepth(0);
    gui.DrawTexture(r, Picture("front"));
    gui.SetDepth(10);
    gui.DrawTexture(r, Picture("back"));
    gui.SetDepth(2);
    gui.Label(r, "middle");
    gui.SetDepth(10);
    gui.DrawTexture(r, Picture("back, drawn later"));
    gui.SetDepth(-3);
    gui.DrawTexture(r, Picture("frontmost"));
    gui.EndPass();

    // The calls came with depths 0, 10, 2, 10, -3 and are listed as 10, 10, 2, 0, -3. The two at
    // depth 10 must not swap, so the ordering has to be stable.
    EXPECT_EQ(Names(gui.drawList()), (std::vector<std::string>{"back", "back, drawn later",
                                                               "middle", "front", "frontmost"}));
    const auto& c = gui.drawList().commands();
    EXPECT_EQ(c[0].depth, 10);
    EXPECT_EQ(c[4].depth, -3);
}

TEST_F(GuiFixture, ColourTintsWhatFollowsUntilRestored) {
    GuiStyle red;
    red.normal.textColor = {1, 0, 0, 1};
    const Color dim{0.5f, 0.5f, 0.5f, 0.25f};

    gui.BeginPass();
    gui.DrawTexture(r, Picture("before"));
    const Color previous = gui.color();
    gui.SetColor(dim);
    gui.DrawTexture(r, Picture("dimmed"));
    gui.Label(r, "red text", red);
    gui.SetColor(previous);
    gui.DrawTexture(r, Picture("restored"));
    {
        // Sets the colour for this block; its destructor puts the earlier one back at the closing
        // brace.
        ScopedGuiColor half(gui, {1, 1, 1, 0.5f});
        gui.DrawTexture(r, Picture("scoped"));
    }
    gui.DrawTexture(r, Picture("after scope"));
    gui.SetColor(dim);  // never put back: the next pass starts white anyway
    gui.EndPass();

    const GuiDrawList& list = gui.drawList();
    EXPECT_EQ(list.FindPicture("before")->color, Color::White());
    EXPECT_EQ(list.FindPicture("dimmed")->color, dim);
    // The style's text colour and the tint are multiplied per channel: (1, 0, 0, 1) times (0.5,
    // 0.5, 0.5, 0.25).
    EXPECT_EQ(list.FindText("red text")->color, (Color{0.5f, 0, 0, 0.25f}));
    EXPECT_EQ(list.FindPicture("restored")->color, Color::White());
    EXPECT_EQ(list.FindPicture("scoped")->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(list.FindPicture("after scope")->color, Color::White());

    gui.BeginPass();
    // The last pass ended with the dim colour set, so white here shows that BeginPass resets it.
    EXPECT_EQ(gui.color(), Color::White());
    gui.EndPass();
}

TEST_F(GuiFixture, MatrixTakesRectanglesAndTextToRealPixels) {
    GuiStyle style;
    style.fontSize = 10;
    gui.BeginPass();
    // The scale is multiplied on the right and so applies first: x becomes 2x + 5 and y becomes
    // 2y. The rectangle at (10, 20) sized 30 by 40 lands at (25, 40) sized 60 by 80.
    gui.SetMatrix(glm::scale(glm::translate(Mat4{1.0f}, Vec3(5, 0, 0)), Vec3(2, 2, 1)));
    gui.DrawTexture(r, Picture("scaled"));
    gui.Label({0, 0, 100, 50}, "abcd", style);
    gui.SetMatrix(Mat4{1.0f});
    gui.DrawTexture(r, Picture("unscaled"));
    gui.EndPass();

    const GuiDrawList& list = gui.drawList();
    EXPECT_EQ(list.FindPicture("scaled")->rect, (Rect{25, 40, 60, 80}));
    EXPECT_EQ(list.FindPicture("unscaled")->rect, r);
    const GuiDrawCommand* text = list.FindText("abcd");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rect, (Rect{5, 0, 200, 100}));
    // The command keeps the style's size in GUI units beside the scaled size: 10 stays 10, while
    // pixelSize is 10 * 2.
    EXPECT_EQ(text->fontSize, 10);
    EXPECT_FLOAT_EQ(text->pixelSize, 20);
    ASSERT_EQ(text->lines.size(), 1u);
    // Four characters of half the font size, on a line 1.2 font sizes high, both doubled.
    EXPECT_EQ(text->lines[0].rect, (Rect{5, 0, 40, 24}));
}

TEST_F(GuiFixture, StyledButtonDrawsBackgroundThenContent) {
    GuiStyle style;
    style.normal.background.path = "textures/button.png";
    style.alignment = TextAnchor::MiddleCenter;
    style.padding = {10, 10, 10, 10};
    const Rect button{100, 100, 200, 100};
    // Replaces loading from disk and names the texture after the requested path, so Names shows
    // which background was used.
    gui.SetTextureSource(
        [](std::string_view path) { return std::make_shared<Texture>(std::string(path), 8, 8); });

    gui.BeginPass();
    gui.Button(button, "Play", style);
    gui.Button(button, Picture("small icon", 40, 20), style);
    gui.Button(button, Picture("wide icon", 360, 90), style);
    GuiStyle frame = style;
    // The copied style still has its background path; a texture set directly must win over it.
    frame.normal.backgroundTexture = Picture("bell frame 2");
    gui.Label(button, "3", frame);
    gui.EndPass();

    // Each of the four calls adds a background and then its content, so even indexes below are
    // backgrounds and odd ones are contents.
    EXPECT_EQ(Names(gui.drawList()),
              (std::vector<std::string>{"textures/button.png", "Play", "textures/button.png",
                                        "small icon", "textures/button.png", "wide icon",
                                        "bell frame 2", "3"}));
    const auto& c = gui.drawList().commands();
    EXPECT_EQ(c[0].rect, button);
    EXPECT_EQ(c[0].widget, GuiWidget::Button);
    EXPECT_EQ(c[1].rect, (Rect{110, 110, 180, 80}));     // inside the padding
    // The padded area is 180 by 80 at (110, 110). The 40 by 20 icon fits, so x is 110 + (180 - 40)
    // / 2 = 180 and y is 110 + (80 - 20) / 2 = 140.
    EXPECT_EQ(c[3].rect, (Rect{180, 140, 40, 20}));      // own size, centred
    // 360 wide has to fit into 180, so both sides are halved to 180 by 45, and y is 110 + (80 -
    // 45) / 2 = 127.5.
    EXPECT_EQ(c[5].rect, (Rect{110, 127.5f, 180, 45}));  // shrunk to the width, same shape
    EXPECT_EQ(c[7].widget, GuiWidget::Label);
    // Callers drawing a button's look without the button get the same picture.
    EXPECT_EQ(gui.BackgroundPicture(style.normal), c[0].texture);
    EXPECT_EQ(gui.BackgroundPicture(frame.normal)->name(), "bell frame 2");
    EXPECT_EQ(gui.BackgroundPicture(GuiStyleState{}), nullptr);
}

TEST_F(GuiFixture, DrawingOutsideThePassIsIgnoredWithOneWarning) {
    ScopedLogCapture log;
    // Lets the engine finish a whole pass first, so the two calls below come after its end.
    t.Frames(1);
    gui.DrawTexture(r, Picture("late"));
    EXPECT_FALSE(gui.Button(r, "late"));
    // An empty pass shows that the stray calls were dropped and not saved up for the next list.
    gui.BeginPass();
    gui.EndPass();
    EXPECT_TRUE(gui.drawList().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(GuiFixture, MissingPicturesDrawNothingAndFailedLoadsAreLoggedOnce) {
    ScopedLogCapture log;
    int loads = 0;
    gui.SetTextureSource([&](std::string_view) {
        ++loads;
        return TexturePtr{};
    });
    GuiStyle style;
    style.normal.background.path = "textures/gone.png";
    // The second pass asks for the same picture again; loads staying at 1 shows that the failure
    // is remembered.
    for (int pass = 0; pass < 2; ++pass) {
        gui.BeginPass();
        // A null picture is skipped silently: the single warning counted below is the one for the
        // failed load.
        gui.DrawTexture(r, nullptr);
        gui.Box(r, "", style);
        gui.EndPass();
    }
    EXPECT_TRUE(gui.drawList().empty());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("textures/gone.png", LogLevel::Warning));
}

TEST_F(GuiFixture, EngineFrameRecordsThePassAndKeepsItUntilTheNextOne) {
    t.world().CreateObject("label").AddComponent<FrameLabel>();
    t.Frames(1);
    ASSERT_EQ(gui.drawList().size(), 1u);
    // A copy of the text, because the next frame replaces the list it comes from.
    const std::string first = gui.drawList().commands()[0].text;
    t.Frames(1);
    // Replaced, not appended to.
    ASSERT_EQ(gui.drawList().size(), 1u);
    EXPECT_NE(gui.drawList().commands()[0].text, first);
}
