#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "support/TestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// The shipped framework demo played headless with its own script: the menu, the buttons page and
// the effects scene. What makes no sound is read from the scene's trace watches.
class FrameworkDemoRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static testing_support::TempDir dir;
        run = game_run::Play(dir.path(), std::string("--scene frameworkdemo --script ") +
                                             PUP_ASSETS_DIR + "/../scripts/frameworkdemo.script");
    }
    static Strings Watched(const std::string& name) {
        Strings values;
        for (const auto& line : run.Of("watch"))
            if (line.value("name", "") == name)
                values.push_back(line.value("value", ""));
        return values;
    }
    static int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& line : run.Of("sound"))
            n += line.value("clip", "") == clip;
        return n;
    }
    // `wanted` appears in `values` in this order, others may lie between.
    static bool InOrder(const Strings& values, const Strings& wanted) {
        auto at = values.begin();
        for (const std::string& w : wanted) {
            at = std::find(at, values.end(), w);
            if (at == values.end())
                return false;
            ++at;
        }
        return true;
    }
    static inline game_run::Outcome run;
};

TEST_F(FrameworkDemoRun, RunsThroughBothScenesWithoutAProblem) {
    EXPECT_EQ(run.status, 0) << run.output;
    Strings scenes;
    for (const auto& line : run.Of("scene"))
        scenes.push_back(line.value("name", ""));
    EXPECT_EQ(scenes, (Strings{"frameworkdemo", "loading", "demo_menu", "loading", "demo_game"}));
    for (const auto& line : run.Of("log")) {
        const std::string level = line.value("level", "");
        const std::string text = line.value("text", "");
        EXPECT_TRUE(level == "info" || text.find("screenshot") != std::string::npos) << text;
    }
}

TEST_F(FrameworkDemoRun, TheButtonsPageReactsAndItsBackButtonIsPressedByItsShortcut) {
    struct Case {
        const char* watch;
        Strings values;
    };
    const Case cases[] = {
        // opened behind the cover; left again only by the shortcut (the script never cancels)
        {"cover", {"clear", "covered", "clear"}},
        {"screen", {"main", "widgets", "main"}},
        // shown when the menu opens, faded out by the call of the hide button, in again on return
        {"tooltip", {"0", "fading", "1", "fading", "0", "fading", "1"}},
        {"picture_color", {"100,100,100,100", "100,55,40,100"}},
        {"picture", {"toy_ball", "toy_duck"}},
        {"picture_state", {"Idle", "Bounce", "Idle"}},
        {"spinner", {"still", "turned"}},
        // down from the picture button skips the locked one; the row and the list follow the
        // focus to their ends
        {"selected",
         {"colour", "picture", "bounce", "hide_tips", "chip0", "chip7", "entry0", "entry9"}},
        {"strip", {"0", "5", "10"}},
        {"list", {"10", "5", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watch);
        EXPECT_TRUE(InOrder(Watched(c.watch), c.values))
            << testing::PrintToString(Watched(c.watch));
    }
    EXPECT_FALSE(InOrder(Watched("selected"), {"picture", "locked"}));
    EXPECT_EQ(Sounds("pop"), 4) << "the four pressed buttons of the page";
}

TEST_F(FrameworkDemoRun, TheEffectsSceneShakesRumblesSparklesAndWalks) {
    struct Case {
        const char* watch;
        Strings values;
    };
    // The show runs once by itself, the buttons once more.
    const Case cases[] = {
        {"effects", {"0", "1", "0", "1", "0"}},
        {"particles", {"none", "alive", "none", "alive", "none"}},
        {"camera", {"still", "moving", "still", "moving", "still"}},
        {"rumble", {"off", "on", "off", "on", "off"}},
        {"walker", {"still", "turned"}},
        {"lamp", {"on", "off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watch);
        EXPECT_TRUE(InOrder(Watched(c.watch), c.values))
            << testing::PrintToString(Watched(c.watch));
    }
    EXPECT_EQ(Sounds("sparkle"), 2) << "the effect's sound module";
    EXPECT_EQ(Sounds("chime"), 1) << "the show's first task";
    EXPECT_EQ(Sounds("garden_ambience"), 1) << "the box's sound emitter";
    EXPECT_GE(Sounds("step_wood"), 10) << "the walker's footsteps";
}

}  // namespace
