/*
 * Checks how a GuiStyle is read from authored JSON: good values reach their fields, and bad ones
 * are logged while the rest still loads. Load puts the style's JSON into a small scene object with
 * a StyledPanel, has the engine's loader build it and returns the component for inspection. The
 * log capture belongs to the fixture, so it covers setup as well as loading.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/gui/GuiStyle.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

class StyledPanel : public Component {
    ENGINE_COMPONENT(StyledPanel)
  public:
    GuiStyle style;
    template <class V>
    void Fields(V& v) {
        // The name is the JSON key that Load writes, so the two must agree.
        v("style", style);
    }
};

struct GuiStyleFixture : ::testing::Test {
    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;
    ScopedLogCapture log;

    void SetUp() override {
        std::filesystem::create_directories(data.path() / "textures");
        // Not a decodable image. The good style must load without a log line, so loading it may
        // not depend on the picture's contents.
        std::ofstream(data.path() / "textures/bell.png") << "png";
        EngineConfig c;
        c.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(c);
        // Has to happen before Load, whose JSON names this component type.
        t->engine().components().Register<StyledPanel>();
    }
    // The argument is pasted in as it is, so it must be a complete JSON value. Returns null if no
    // object was created.
    StyledPanel* Load(const std::string& style) {
        SceneObject* o = t->engine().loader().InstantiateText(
            R"({"name": "hud", "components": [{"type": "StyledPanel", "style": )" + style + "}]}",
            "hud.json");
        return o ? o->GetComponent<StyledPanel>() : nullptr;
    }
};

}  // namespace

TEST_F(GuiStyleFixture, StyleLoadsFromAuthoredData) {
    StyledPanel* p = Load(R"({
        "normal": {"background": "textures/bell.png", "textColor": [1, 0, 0, 0.5]},
        "fixedWidth": 64, "fixedHeight": 32, "margin": {"right": 8, "top": 4},
        "padding": {"left": 2}, "font": "RoundHand", "fontSize": 24,
        "alignment": "MiddleRight", "wordWrap": true})");
    ASSERT_TRUE(p);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const GuiStyle& s = p->style;
    EXPECT_EQ(s.normal.background.path, "textures/bell.png");
    EXPECT_EQ(s.normal.textColor, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(s.fixedWidth, 64);
    EXPECT_EQ(s.fixedHeight, 32);
    EXPECT_EQ(s.margin.right, 8);
    EXPECT_EQ(s.margin.top, 4);
    EXPECT_EQ(s.padding.left, 2);
    EXPECT_EQ(s.font, "RoundHand");
    EXPECT_EQ(s.fontSize, 24);
    EXPECT_EQ(s.alignment, TextAnchor::MiddleRight);
    EXPECT_TRUE(s.wordWrap);
}

TEST_F(GuiStyleFixture, BadStyleValuesAreReportedAndTheRestLoads) {
    StyledPanel* p = Load(R"({"normal": {"background": "textures/none.png"},
        "alignment": "Sideways", "fixedWidth": "wide", "fontSize": 20})");
    ASSERT_TRUE(p);
    EXPECT_TRUE(log.Contains("none.png", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Sideways", LogLevel::Error));
    EXPECT_TRUE(log.Contains("fixedWidth", LogLevel::Error));
    // Each rejected field keeps its default. fontSize stands last in the JSON, so its value shows
    // that reading went on after the errors.
    EXPECT_TRUE(p->style.normal.background.empty());
    EXPECT_EQ(p->style.alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(p->style.fixedWidth, 0);
    EXPECT_EQ(p->style.fontSize, 20);
}
