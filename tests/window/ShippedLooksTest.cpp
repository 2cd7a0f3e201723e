// The shipped game in a window: the care room with its puppy, every room with its key things and
// the HUD at a landscape and a portrait size, and the start cover over the whole window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/image/TextureIo.h"
#include "support/TestSupport.h"

using testing_support::TempDir;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const engine::Texture& t, int x, int y) {
    const std::uint32_t p = t.PixelAt(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>((p >> 8) & 0xFF)};
}

struct Box {
    int x0, y0, x1, y1;
};

int Count(const engine::Texture& t, Box b, const std::function<bool(Rgb)>& match) {
    int n = 0;
    for (int y = b.y0; y < b.y1; y += 2)
        for (int x = b.x0; x < b.x1; x += 2)
            n += match(At(t, x, y));
    return n;
}

// The default breed's fur: its tan patches and its white chest and paws.
bool BeagleFur(Rgb p) {
    const bool tan = p.r > 150 && p.r - p.b > 90 && p.g - p.b > 30 && p.g > 95;
    const bool white = p.r > 215 && p.g > 205 && p.b > 185 && p.r - p.b < 45 && p.b < 232;
    return tan || white;
}

// The rows of the middle band of the screen above the inventory panel where the fur shows,
// as the longest stretch with gaps no taller than the eyes and nose: {top, bottom}.
std::pair<int, int> PuppyRows(const engine::Texture& t) {
    const int x0 = t.width() * 42 / 100;
    const int x1 = t.width() * 58 / 100;
    const int needed = (x1 - x0) / 2 * 12 / 100;
    std::pair<int, int> best{0, -1};
    std::pair<int, int> run{-1, -1};
    for (int y = 0; y < t.height() * 72 / 100; ++y) {
        int n = 0;
        for (int x = x0; x < x1; x += 2)
            n += BeagleFur(At(t, x, y));
        if (n < needed)
            continue;
        if (run.first < 0 || y - run.second > 60)
            run = {y, y};
        run.second = y;
        if (run.second - run.first > best.second - best.first)
            best = run;
    }
    return best;
}

// Script lines that wake the puppy on the title and wait until the care room is in. A window
// runs in real time and its first seconds may go to loading, so a tap while the start cover is
// still up is repeated (in the care room a second tap only pets the puppy).
std::string WakeUp(int x, int y) {
    const std::string tap = "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return "wait 3\n" + tap + "wait 3\n" + tap + "wait 7\n";
}

class ShippedLooks : public ::testing::Test {
  protected:
    // Runs the game in a window of `size` with `script`; the screenshot `shot`, or null when
    // there is no virtual display (the test is then skipped).
    engine::TexturePtr Run(const std::string& size, const std::string& script,
                           const std::string& shot) {
        if (testing_support::RunCommand("command -v xvfb-run").status != 0)
            return nullptr;
        std::ofstream(dir.path() / "look.script") << script;
        const auto r = testing_support::RunCommand(
            "xvfb-run -a -s '-screen 0 1600x1600x24' " + std::string(PUP_EXECUTABLE) + " --size " +
            size + " --script " + testing_support::Quoted(dir.path() / "look.script") +
            " --screenshot-dir " + testing_support::Quoted(dir.path() / "shots") + " --save-dir " +
            testing_support::Quoted(dir.path() / "save"));
        EXPECT_EQ(r.status, 0) << r.output;
        engine::TexturePtr picture =
            engine::ReadTextureFile(dir.path() / "shots" / (shot + ".png"));
        EXPECT_TRUE(picture) << r.output;
        return picture;
    }
    TempDir dir;
};

TEST_F(ShippedLooks, TheCareRoomShowsThePuppyLargeAndTheHudInsideTheScreen) {
    struct Case {
        const char* size;
        int width, height;
        int wakeX, wakeY;  // a tap on the sleeping puppy
    };
    for (const Case& c :
         {Case{"1280x720", 1280, 720, 640, 420}, Case{"768x1024", 768, 1024, 384, 560}}) {
        SCOPED_TRACE(c.size);
        const engine::TexturePtr shot =
            Run(c.size, WakeUp(c.wakeX, c.wakeY) + "screenshot room\nquit\n", "room");
        if (!shot && testing_support::RunCommand("command -v xvfb-run").status != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->width(), c.width);
        ASSERT_EQ(shot->height(), c.height);

        // The puppy stands in the middle and fills a third to a half of the screen's height.
        const auto [top, bottom] = PuppyRows(*shot);
        const float share = static_cast<float>(bottom - top) / static_cast<float>(c.height);
        EXPECT_GE(share, 1.0f / 3) << "fur from row " << top << " to " << bottom;
        EXPECT_LE(share, 0.5f) << "fur from row " << top << " to " << bottom;
        EXPECT_GT(top, c.height / 10) << "the puppy's head reaches into the HUD";

        // The HUD at the edges: the map button (sky) in the top right corner, the help button
        // (butter) left of the decoration button (a new game owns decorations for this room),
        // the count of gifts (coral) in the top left corner.
        const int w = c.width;
        EXPECT_GT(Count(*shot, {w - 100, 10, w - 10, 90},
                        [](Rgb p) { return p.b > 200 && p.r < 200 && p.g > 170; }),
                  200)
            << "no map button in the top right corner";
        EXPECT_GT(Count(*shot, {w - 280, 10, w - 190, 90},
                        [](Rgb p) { return p.r > 220 && p.g > 180 && p.b < 150; }),
                  200)
            << "no help button beside it";
        EXPECT_GT(Count(*shot, {10, 15, 62, 62},
                        [](Rgb p) { return p.r > 190 && p.g < 140 && p.b < 120; }),
                  100)
            << "no gift count in the top left corner";
    }
}

TEST_F(ShippedLooks, EveryRoomShowsItsKeyThingsAndTheHudInsideTheScreen) {
    struct Size {
        const char* size;
        int width, height;
        int wakeX, wakeY, mapX, mapY;
        // Where the map's buttons lie, by room.
        std::pair<int, int> bath, disco, trampoline, dress;
    };
    const Size sizes[] = {
        {"1280x720", 1280, 720, 640, 420, 1231, 49, {537, 276}, {537, 444}, {743, 444}, {330, 444}},
        {"768x1024", 768, 1024, 384, 560, 716, 52, {300, 445}, {300, 580}, {466, 580}, {137, 580}},
    };
    using Match = bool (*)(Rgb);
    struct Look {
        const char* room;
        const char* what;
        Match match;
        // The quarter of the screen (column, row, 0 to 3) where it shows, for each size.
        int landscapeColumn, landscapeRow, portraitColumn, portraitRow;
        bool hud;
        // The least share of that quarter it covers, in percent.
        int percent = 10;
    };
    const Look looks[] = {
        {"sleep", "the red basket", [](Rgb p) { return p.r > 170 && p.g < 70 && p.b < 70; }, 2, 2,
         2, 2, false},
        {"room", "the purple sofa",
         [](Rgb p) { return p.r > 80 && p.r < 160 && p.g < 120 && p.b > 150; }, 1, 1, 0, 1, true},
        {"bath", "the yellow tub",
         [](Rgb p) { return p.r > 220 && p.g > 140 && p.g < 205 && p.b < 100; }, 0, 3, 0, 3, true},
        {"disco", "the lit dance floor", [](Rgb p) { return p.g > 160 && p.r < 130 && p.b < 150; },
         3, 3, 0, 2, true},
        {"trampoline", "the blue trampoline",
         [](Rgb p) { return p.b > 200 && p.r < 130 && p.g > 120 && p.g < 210; }, 1, 3, 0, 3, true},
        {"dress", "the studio's backdrop",
         [](Rgb p) { return p.r > 225 && p.g > 165 && p.b < 120; }, 2, 2, 3, 2, true},
        // The furniture at the right edge, which a portrait window must not push off it.
        {"trampoline", "the right jump bar's brown inside",
         [](Rgb p) {
             return std::abs(p.r - 146) < 16 && std::abs(p.g - 113) < 16 && std::abs(p.b - 99) < 16;
         },
         3, 3, 3, 3, false, 5},
        {"dress", "the mint camera button",
         [](Rgb p) { return p.g > p.r + 30 && p.g > p.b + 15 && p.g > 170 && p.b > 130; }, 3, 1, 3,
         1, false, 5},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.size);
        auto tap = [](std::pair<int, int> at) {
            return "tap " + std::to_string(at.first) + " " + std::to_string(at.second) + "\n";
        };
        std::string script =
            "wait 2.5\nscreenshot sleep\n" + WakeUp(s.wakeX, s.wakeY) + "screenshot room\n";
        for (const auto& [room, at] :
             {std::pair{"bath", s.bath}, std::pair{"disco", s.disco},
              std::pair{"trampoline", s.trampoline}, std::pair{"dress", s.dress}})
            script += tap({s.mapX, s.mapY}) + "wait 1.2\n" + tap(at) + "wait 5\nscreenshot " +
                      room + "\n";
        script += "quit\n";
        if (!Run(s.size, script, "sleep")) {
            if (testing_support::RunCommand("command -v xvfb-run").status != 0)
                GTEST_SKIP() << "xvfb-run is not installed";
            FAIL();
        }
        const bool portrait = s.height > s.width;
        for (const Look& look : looks) {
            SCOPED_TRACE(look.room);
            const engine::TexturePtr shot =
                engine::ReadTextureFile(dir.path() / "shots" / (std::string(look.room) + ".png"));
            ASSERT_TRUE(shot);
            const int column = portrait ? look.portraitColumn : look.landscapeColumn;
            const int row = portrait ? look.portraitRow : look.landscapeRow;
            const Box quarter{s.width * column / 4, s.height * row / 4, s.width * (column + 1) / 4,
                              s.height * (row + 1) / 4};
            const int samples = (s.width / 8) * (s.height / 8);
            EXPECT_GT(Count(*shot, quarter, look.match), samples * look.percent / 100)
                << "no " << look.what;
            if (!look.hud)
                continue;
            const int w = s.width;
            EXPECT_GT(Count(*shot, {w - 100, 10, w - 10, 90},
                            [](Rgb p) { return p.b > 200 && p.r < 200 && p.g > 170; }),
                      200)
                << "no map button in the top right corner";
            EXPECT_GT(Count(*shot, {10, 15, 62, 62},
                            [](Rgb p) { return p.r > 190 && p.g < 140 && p.b < 120; }),
                      100)
                << "no gift count in the top left corner";
        }
    }
}

TEST_F(ShippedLooks, TheStartCoverCoversTheWindowCentredAndUnstretchedAtEveryShape) {
    const engine::TexturePtr cover =
        engine::ReadTextureFile(testing_support::AssetsDir() / "textures/overlay/start_cover.png");
    ASSERT_TRUE(cover);
    for (const char* size : {"1280x720", "1024x768", "720x1280"}) {
        SCOPED_TRACE(size);
        const engine::TexturePtr shot = Run(size, "screenshot cover\nquit\n", "cover");
        if (!shot && testing_support::RunCommand("command -v xvfb-run").status != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
        ASSERT_TRUE(shot);
        // Where each window pixel lies on the picture when it is scaled by one factor to cover
        // the window and centred; the fade still dims it evenly at the first frame, so the
        // window shows the picture times one brightness.
        const float w = static_cast<float>(shot->width());
        const float h = static_cast<float>(shot->height());
        const float side = static_cast<float>(cover->width());
        const float scale = std::max(w, h) / side;
        auto expected = [&](int x, int y) {
            const float u = (static_cast<float>(x) - (w - side * scale) * 0.5f) / scale;
            const float v = (static_cast<float>(y) - (h - side * scale) * 0.5f) / scale;
            return At(*cover, static_cast<int>(u), static_cast<int>(v));
        };
        std::vector<float> ratios;
        std::vector<std::pair<Rgb, Rgb>> samples;
        for (int j = 1; j < 16; ++j)
            for (int i = 1; i < 16; ++i) {
                const int x = static_cast<int>(w * static_cast<float>(i) / 16);
                const int y = static_cast<int>(h * static_cast<float>(j) / 16);
                const Rgb e = expected(x, y);
                const Rgb s = At(*shot, x, y);
                samples.push_back({e, s});
                if (e.r + e.g + e.b > 150)
                    ratios.push_back(static_cast<float>(s.r + s.g + s.b) /
                                     static_cast<float>(e.r + e.g + e.b));
            }
        ASSERT_GT(ratios.size(), 100u);
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2),
                         ratios.end());
        const float k = ratios[ratios.size() / 2];
        EXPECT_GT(k, 0.15f) << "the cover is not to be seen";
        int matching = 0;
        for (const auto& [e, s] : samples)
            matching += std::abs(s.r - k * e.r) < 20 && std::abs(s.g - k * e.g) < 20 &&
                        std::abs(s.b - k * e.b) < 20;
        EXPECT_GE(matching, static_cast<int>(samples.size()) * 85 / 100)
            << "the window does not show the cover centred and fitted to cover it";
    }
}

TEST_F(ShippedLooks, DecorationModeFramesTheWindowAndOffersOnlyTheWayBack) {
    struct Case {
        const char* size;
        int width, height;
        int wakeX, wakeY;  // a tap on the sleeping puppy
        int decoX;         // the decoration button's middle (y 52 in both)
    };
    for (const Case& c : {Case{"1280x720", 1280, 720, 640, 420, 1143},
                          Case{"768x1024", 768, 1024, 384, 560, 622}}) {
        SCOPED_TRACE(c.size);
        const engine::TexturePtr shot =
            Run(c.size,
                WakeUp(c.wakeX, c.wakeY) + "tap " + std::to_string(c.decoX) +
                    " 52\nwait 3\nscreenshot deco\nquit\n",
                "deco");
        if (!shot && testing_support::RunCommand("command -v xvfb-run").status != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
        ASSERT_TRUE(shot);
        const int w = c.width;
        const int h = c.height;
        // The lavender band along every edge of the window.
        auto frame = [](Rgb p) {
            return std::abs(p.r - 160) < 24 && std::abs(p.g - 143) < 24 && std::abs(p.b - 195) < 24;
        };
        const std::pair<const char*, Box> edges[] = {{"top", {60, 0, w - 60, 6}},
                                                     {"bottom", {60, h - 6, w - 60, h}},
                                                     {"left", {0, 60, 6, h - 60}},
                                                     {"right", {w - 6, 60, w, h - 60}}};
        for (const auto& [edge, box] : edges) {
            const int samples = (box.x1 - box.x0) / 2 * ((box.y1 - box.y0) / 2);
            EXPECT_GT(Count(*shot, box, frame), samples * 9 / 10) << "no frame at the " << edge;
        }
        // The coral button back to the puppy in the top right corner where the map button was;
        // the help button (butter) is gone.
        EXPECT_GT(
            Count(*shot, {w - 100, 10, w - 10, 90},
                  [](Rgb p) { return p.r > 200 && p.r - p.b > 70 && p.g > 100 && p.g < 175; }),
            200)
            << "no interaction button in the top right corner";
        EXPECT_LT(Count(*shot, {w - 280, 10, w - 190, 90},
                        [](Rgb p) { return p.r > 220 && p.g > 180 && p.b < 150; }),
                  50)
            << "the help button is still there";
    }
}

}  // namespace
