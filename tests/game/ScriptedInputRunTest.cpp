#include <gtest/gtest.h>

#include <string>

#include "GameRunner.h"
#include "support/TestSupport.h"

namespace {

// Strokes of a script follow one another without a pause: each lifts the finger in the frame
// the next one puts it down again. The trampoline reports every swipe it hears.
TEST(ScriptedInputRun, TwoSwipesInARowBothReachTheTrampoline) {
    testing_support::TempDir dir;
    const game_run::Outcome r = game_run::PlayScript(dir.path(),
                                                     "wait 2.5\ntap 640 420\nwait 5\n"
                                                     "tap 1231 49\nwait 1\ntap 743 444\nwait 4\n"
                                                     "swipe 640 360 left\nswipe 640 360 up\n"
                                                     "wait 1\nquit\n");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(r.Minigames().back(), "MinigameTrampolin") << r.output;
    const auto swipes = r.Of("trampolin_swipe");
    ASSERT_EQ(swipes.size(), 2u) << r.output;
    EXPECT_NE(swipes[0].value("gesture", -1), swipes[1].value("gesture", -1));
}

}  // namespace
