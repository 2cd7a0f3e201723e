#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "platform/Files.h"
#include "platform/image/PngCodec.h"
#include "support/TestSupport.h"

namespace {

using game_run::Outcome;
using Strings = std::vector<std::string>;

// Screen points of the shipped game at 1280 x 720: waking the puppy, the map to the dog
// selection, the news button, the panel's exit, the first banner and the parent gate's button;
// the information button, its three texts and the close buttons.
const std::string kToDogSelection = "wait 2\ntap 640 420\nwait 4.5\n" +
                                    game_run::ThroughTheMap(game_run::MapRoom::DogSelection, "3");
constexpr const char* kOpenNews = "tap 1177 626\nwait 1\n";
constexpr const char* kCloseNews = "tap 1214 66\nwait 1\n";
constexpr const char* kFirstBanner = "tap 415 351\nwait 1\n";
constexpr const char* kGate = "584 463";
constexpr const char* kReadTheLegalTexts =
    "tap 56 664\nwait 1\n"
    "tap 640 238\nwait 1\ntap 1034 69\nwait 1\n"
    "tap 640 360\nwait 1\ntap 1034 69\nwait 1\n"
    "tap 640 482\nwait 1\ntap 1034 69\nwait 1\n"
    "tap 940 154\nwait 1\n";
constexpr const char* kChooseDalmatian = "tap 461 547\nwait 3\n";

constexpr const char* kLink = "https://example.org/puppy";

// Whole runs of the shipped game through the dog selection's news banner and the parents'
// information panel, checked through the trace. A fresh game has no banner list and contacts
// nobody; a list cached in the save folder brings its banner, whose link opens only through the
// parent gate.
class MenuPanels : public ::testing::Test {
  protected:
    Outcome Run(const std::string& script) {
        Outcome r = game_run::PlayScript(dir.path(), script);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_FALSE(r.Logged("unknown component type", "error")) << r.output;
        return r;
    }
    // A list of one banner as the game keeps it, with its picture in the cache.
    void CacheOneBanner() {
        const std::filesystem::path save = dir.path() / "save";
        std::filesystem::create_directories(save);
        ASSERT_TRUE(engine::files::WriteUtf16Text(
            save / "crosspromo.sav",
            std::string("12|en\n") + kLink +
                "|https://example.invalid/crosspromotions/puppy.png?17|puppy.jpg|17\n"));
        std::vector<std::uint8_t> rgba(64 * 32 * 4, 200);
        const engine::EncodedPng png = engine::EncodePng(64, 32, rgba);
        ASSERT_TRUE(png);
        ASSERT_TRUE(engine::files::AtomicReplace(save / "17_puppy.jpg", png.bytes));
    }
    static Strings Field(const Outcome& r, const char* type, const char* key) {
        Strings values;
        for (const auto& line : r.Of(type))
            values.push_back(line.value(key, ""));
        return values;
    }
    testing_support::TempDir dir;
};

TEST_F(MenuPanels, TheDogSelectionOpensTheEmptyNewsPanelAndTheThreeLegalTexts) {
    const Outcome r = Run(std::string(kToDogSelection) + kOpenNews + kCloseNews +
                          kReadTheLegalTexts + kChooseDalmatian);
    EXPECT_EQ(Field(r, "crosspromo", "state"), (Strings{"start", "full", "start", "hide"}));
    for (const auto& line : r.Of("crosspromo"))
        EXPECT_EQ(line.value("buttons", -1), 0);
    EXPECT_EQ(Field(r, "extrainfo", "resource"),
              (Strings{"", "", "隐私政策清单文本/权限清单", "", "隐私政策清单文本/个人信息收集", "",
                       "隐私政策清单文本/第三方共享个人信息清单", "", ""}));
    EXPECT_EQ(Field(r, "extrainfo", "panel"),
              (Strings{"button", "buttons", "text", "buttons", "text", "buttons", "text", "buttons",
                       "hidden"}));
    for (const auto& line : r.Of("extrainfo"))
        if (line.value("panel", "") == "text") {
            EXPECT_GT(line.value("bytes", 0), 500);
        }
    // Nothing is configured, so nothing is asked of the network and no page opens.
    EXPECT_EQ(r.Count("url"), 0);
    EXPECT_FALSE(r.Logged("not initialized", "warning")) << r.output;
}

TEST_F(MenuPanels, ASecondVisitFindsBothPanelsStillThere) {
    const Outcome r = Run(kToDogSelection + kChooseDalmatian +
                          game_run::ThroughTheMap(game_run::MapRoom::DogSelection, "3") +
                          kOpenNews + kCloseNews + "tap 56 664\nwait 1\ntap 640 360\nwait 1\n");
    EXPECT_EQ(r.Minigames(), (Strings{"MinigameSleep", "MinigameStd", "MinigameDogSelection",
                                      "MinigameStd", "MinigameDogSelection"}));
    const Strings states = Field(r, "crosspromo", "state");
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(states[1], "hide");
    EXPECT_EQ(Strings(states.end() - 2, states.end()), (Strings{"full", "start"}));
    EXPECT_EQ(Field(r, "extrainfo", "panel"),
              (Strings{"button", "hidden", "button", "buttons", "text"}));
    EXPECT_TRUE(r.Logged("CrossPromo: already running", "info")) << r.output;
}

TEST_F(MenuPanels, ACachedBannerOpensItsLinkOnlyAfterTheFiveSecondHold) {
    CacheOneBanner();
    const Outcome r = Run(std::string(kToDogSelection) + kOpenNews + kFirstBanner + "hold " +
                          kGate + " 2\nwait 1\nhold " + kGate + " 5.5\nwait 1\n" + kCloseNews);
    ASSERT_EQ(Field(r, "crosspromo", "state"), (Strings{"start", "full", "start"}));
    EXPECT_EQ(r.Of("crosspromo")[1].value("buttons", 0), 1);
    EXPECT_EQ(Field(r, "parentgate", "link"), (Strings{kLink}));
    // The short hold opens nothing; the long one opens the banner's page once.
    EXPECT_EQ(Field(r, "url", "url"), (Strings{kLink}));
}

}  // namespace
