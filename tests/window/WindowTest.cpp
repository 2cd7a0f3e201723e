/*
 * Runs the built game as a separate process and judges it by exit status, printed text and a saved
 * screenshot. One test drives the sample scene on a virtual display with a small script, then
 * samples pixels from the picture; the other removes the display and expects a readable refusal.
 * Pixel checks use tolerances and counts rather than an exact image.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/image/TextureIo.h"
#include "support/TestSupport.h"

using testing_support::TempDir;

namespace {
std::string Q(const std::filesystem::path& p) {
    return testing_support::Quoted(p);
}

// Runs the game in a real window on a virtual display; -2 when there is no virtual display.
int RunInWindow(const std::string& args, std::string& output) {
    if (testing_support::RunCommand("command -v xvfb-run").status != 0)
        return -2;
    // The arguments go to the shell as they are, so callers must quote paths with Q. The -a option
    // picks a free display number, which lets runs overlap.
    const auto r = testing_support::RunCommand("xvfb-run -a -s '-screen 0 1280x720x24' " +
                                               std::string(PUP_EXECUTABLE) + " " + args);
    output = r.output;
    return r.status;
}

struct Rgb {
    int r, g, b;
};
Rgb At(const engine::Texture& t, int x, int y) {
    // Red sits in the top byte and the lowest byte is dropped: 0x8CC7F2FF gives 140, 199, 242.
    const std::uint32_t p = t.PixelAt(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>((p >> 8) & 0xFF)};
}
bool Near(Rgb a, Rgb b, int tolerance) {
    // The limit is inclusive and applies to each channel alone: with tolerance 3, 143 matches 140
    // but 144 does not.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
}  // namespace

TEST(Window, SampleSceneScreenshotShowsSkyFloorAndBlocks) {
    TempDir dir;
    std::ofstream(dir.path() / "shot.script") << "wait 0.3\nscreenshot sample\nwait 0.1\nquit\n";
    std::string output;
    const int status =
        RunInWindow("--scene sample --size 1280x720 --script " + Q(dir.path() / "shot.script") +
                        " --screenshot-dir " + Q(dir.path() / "shots") + " --save-dir " +
                        Q(dir.path() / "save"),
                    output);
    // This has to come before the status check, which would report a missing xvfb-run as a
    // failure.
    if (status == -2)
        GTEST_SKIP() << "xvfb-run is not installed";
    ASSERT_EQ(status, 0) << output;
    const engine::TexturePtr shot = engine::ReadTextureFile(dir.path() / "shots" / "sample.png");
    ASSERT_TRUE(shot) << output;
    ASSERT_EQ(shot->width(), 1280);
    ASSERT_EQ(shot->height(), 720);
    // The camera's clear colour above the horizon, the lit floor at the bottom.
    EXPECT_TRUE(Near(At(*shot, 640, 40), {140, 199, 242}, 3));
    const Rgb floor = At(*shot, 640, 690);
    EXPECT_GT(floor.r, floor.b + 40) << "the floor is a warm sand colour";
    EXPECT_GT(floor.r, 120);
    // The red blocks turn on their table in the middle of the picture: some strongly red pixels.
    int red = 0;
    // Every fourth pixel each way gives 75 rows of 170, or 12750 samples, so the 100 required are
    // under one percent.
    for (int y = 250; y < 550; y += 4)
        for (int x = 300; x < 980; x += 4) {
            const Rgb p = At(*shot, x, y);
            red += p.r > 120 && p.g < 80 && p.b < 80;
        }
    EXPECT_GT(red, 100) << "no block in view";
}

TEST(Window, WithoutADisplayTheGameSaysSoAndExitsTwo) {
    TempDir dir;
    // Both variables are unset so that neither X11 nor Wayland is offered, even when the tests run
    // on a desktop.
    const auto r = testing_support::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " +
                                               std::string(PUP_EXECUTABLE) +
                                               " --frames 2 --save-dir " + Q(dir.path()));
    const std::string& output = r.output;
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(output.find("No display found"), std::string::npos) << output;
    EXPECT_NE(output.find("--headless"), std::string::npos) << output;
}
