#include <gtest/gtest.h>

#include <string>

#include "GameRunner.h"
#include "support/TestSupport.h"

namespace {

// Strokes of a script follow one another without a pause: each lifts the finger in the frame
// the next one puts it down again. The trampoline reports every swipe it hears.
TEST(ScriptedInputRun, TwoSwipesInARowBothReachTheTrampoline) {
    testing_support::TempDir dir;
    const game_run::Outcome r = game_run::PlayScript(
        dir.path(), "wait 2.5\ntap 640 420\nwait 5\n" +
                        game_run::ThroughTheMap(game_run::MapRoom::Trampoline, "4") +
                        "swipe 640 360 left\nswipe 640 360 up\nwait 1\nquit\n");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(r.Minigames().back(), "MinigameTrampolin") << r.output;
    const auto swipes = r.Of("trampolin_swipe");
    ASSERT_EQ(swipes.size(), 2u) << r.output;
    EXPECT_NE(swipes[0].value("gesture", -1), swipes[1].value("gesture", -1));
}

}  // namespace
