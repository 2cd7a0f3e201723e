/*
 * Checks the GUI with real files: a style's background read from the engine's data folder, and
 * text measured with a system font. The picture test writes a PNG to a temporary folder, starts an
 * engine on that folder and draws one box.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/gui/FontTextMeasurer.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/FontLibrary.h"
#include "platform/image/TextureIo.h"
#include "support/TestSupport.h"

using namespace engine;

TEST(GuiPictures, StyleBackgroundsComeFromTheDataFolder) {
    testing_support::TempDir data;
    std::filesystem::create_directories(data.path() / "textures");
    // The size differs from the 30 by 20 box, so the checks below see the file's own size.
    ASSERT_TRUE(WritePngFile(Texture("bell", 3, 2), data.path() / "textures/bell.png"));
    EngineConfig config;
    config.dataDir = data.path();
    testing_support::TestEngine t(config);
    GuiSystem& gui = t.engine().Service<GuiSystem>();

    GuiStyle style;
    style.normal.background.path = "textures/bell.png";
    gui.BeginPass();
    gui.Box({0, 0, 30, 20}, "", style);
    gui.EndPass();
    ASSERT_EQ(gui.drawList().size(), 1u);
    const TexturePtr& picture = gui.drawList().commands()[0].texture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
}

TEST(GuiFonts, RealMetricsFollowTheTextAndTheSize) {
    FontLibrary fonts({SystemFontFolder()});
    if (!fonts.Get("", 16))
        GTEST_SKIP() << "no default font on this system";
    const FontTextMeasurer measurer(fonts);
    // Widths and heights are compared with each other, since exact numbers depend on the installed
    // font.
    EXPECT_LT(measurer.LineWidth("iiii", "", 16), measurer.LineWidth("WWWW", "", 16));
    EXPECT_LT(measurer.LineWidth("WWWW", "", 16), measurer.LineWidth("WWWW", "", 32));
    EXPECT_LT(measurer.LineHeight("", 16), measurer.LineHeight("", 32));
}
