/*
 * Checks the trampoline minigame: climbing by well-timed taps, swipe tricks at the top, and the
 * reading of its level tables. The tests step the flight by hand and report finished animation
 * clips themselves, since the turn and the landing end only with the matching clip name. Bounce
 * carries one landing through: fly down, perhaps tap, then complete the clip, at which point the
 * new height is decided.
 */
#include <gtest/gtest.h>

#include <string>

#include "MinigameFixture.h"
#include "minigames/trampolin/MinigameTrampolin.h"
#include "platform/JsonFields.h"

namespace game {
namespace {

using Xp = RecordingHost::Xp;
using XPType = MinigameHost::XPType;
using Flight = MinigameTrampolin::FlightState;
using Gesture = MinigameTrampolin::GestureState;

constexpr const char* kTrampolin = R"({"name": "trampolin", "components": [
  {"type": "MinigameTrampolin", "id": "MinigameTrampolin", "idleAnimation": "idle",
   "jumpHeight": [0.5, 1, 1.5, 2], "camJumpHeight": [0, 0, 0, 0], "jumpSpeed": [6, 6, 6, 6],
   "xp": 5, "gesturesPerTrick": 3},
  {"type": "AudioSource", "playOnAwake": false}]})";

constexpr engine::Vec2 kLowerHalf{500, 100};  // touch space: origin bottom left
constexpr engine::Vec2 kUpperHalf{500, 700};

// The table's order must match the numbers in trickGestures, or right swipes would count as wrong.
// There is no range check: the gesture has to be 0 to 3.
engine::SwipeDirection DirectionOf(int gesture) {
    constexpr engine::SwipeDirection kDirections[] = {
        engine::SwipeDirection::Up, engine::SwipeDirection::Right, engine::SwipeDirection::Down,
        engine::SwipeDirection::Left};
    return kDirections[gesture];
}

class TrampolinTest : public ::testing::Test, protected MinigameFixture {
  protected:
    TrampolinTest() : jump(&MakeMinigame<MinigameTrampolin>(kTrampolin)) { Frames(1); }

    // Flies until the landing, optionally taps, and lets the bounce finish.
    void Bounce(bool tap, engine::Vec2 at = kLowerHalf) {
        // The cap keeps a flight that never lands from hanging the test; the assertion below then
        // reports it. A failed assertion leaves only this helper, and the calling test goes on.
        for (int i = 0; i < 1000 && jump->state != Flight::down2up; ++i)
            jump->Step(kStep);
        ASSERT_EQ(jump->state, Flight::down2up);
        if (tap) {
            jump->OnFingerDown({0, at, 0});
            Frames(1);  // the focus is granted at the end of the frame
        }
        jump->OnAnimationComplete("edit_trampolin_idle_DownToUp");
        ASSERT_EQ(jump->state, Flight::up);
    }
    void SwipeTrick(bool allRight) {
        ASSERT_TRUE(jump->trickActive);
        for (std::size_t i = 0; i < jump->trickGestures.size(); ++i) {
            const int gesture = jump->trickGestures[i];
            // A spoiled trick gets its second swipe wrong and the others right. The remainder
            // keeps the wrong direction in the table: 3 becomes 0.
            const int swiped = allRight || i != 1 ? gesture : (gesture + 1) % 4;
            jump->OnSwipe({DirectionOf(swiped), {0, 0}, {0, 0}, 1000, 0});
        }
    }
    void ClimbToTop() {
        // Three tapped landings lead from level 0 to 3, the last index of the four-entry tables.
        for (int i = 0; i < 3; ++i)
            Bounce(true);
        ASSERT_EQ(jump->actJumpHeight, 3);
    }
    MinigameTrampolin* jump;
};

TEST_F(TrampolinTest, TapsInTheLowerHalfAtLandingsClimbAndAMissedLandingDropsToTheBottom) {
    jump->OnFingerDown({0, kLowerHalf, 0});  // rising: not the moment for a tap
    Frames(1);
    EXPECT_FALSE(jump->wasClicked);
    Bounce(true, kUpperHalf);
    EXPECT_EQ(jump->actJumpHeight, 0);
    Bounce(true);
    Bounce(true);
    EXPECT_EQ(jump->actJumpHeight, 2);
    // From level 2 a missed landing leads straight to 0, not down one level to 1.
    Bounce(false);
    EXPECT_EQ(jump->actJumpHeight, 0);
}

TEST_F(TrampolinTest, TheTurnAtTheTopLetsTheDogFall) {
    for (int i = 0; i < 1000 && jump->state == Flight::up; ++i)
        jump->Step(kStep);
    EXPECT_EQ(jump->state, Flight::up2down);
    jump->OnAnimationComplete("edit_trampolin_idle_UpToDown");
    EXPECT_EQ(jump->state, Flight::down);
    jump->OnAnimationComplete("some_other_clip");
    EXPECT_EQ(jump->state, Flight::down);
}

TEST_F(TrampolinTest, ACompletedTrickKeepsTheTopWithoutATapAndGrantsFunXp) {
    ClimbToTop();
    ASSERT_TRUE(jump->trickActive);
    EXPECT_EQ(jump->gestureStates, std::vector<Gesture>(3, Gesture::empty));
    SwipeTrick(true);
    EXPECT_TRUE(jump->trickCompleted);
    // No tap here, so the finished trick alone must hold level 3; compare the same landing without
    // a trick, which drops to 0.
    Bounce(false);
    EXPECT_EQ(jump->actJumpHeight, 3);
    EXPECT_EQ(host.xp, (std::vector<Xp>{{5, XPType::fun}}));
    EXPECT_FALSE(jump->trickActive);
    EXPECT_TRUE(jump->skipUpToDown);  // the trick covers the turn at the top
}

TEST_F(TrampolinTest, AWrongSwipeSpoilsTheTrickAndTheNextTopLandingOffersANewOne) {
    ClimbToTop();
    SwipeTrick(false);
    EXPECT_TRUE(jump->trickFailed);
    EXPECT_EQ(jump->gestureStates[1], Gesture::wrong);
    EXPECT_EQ(jump->gestureStates[2], Gesture::complete);  // later swipes fill later slots
    // The tap keeps the dog at the top although the trick failed, so a fresh trick with empty
    // slots is offered and no XP is paid.
    Bounce(true);
    EXPECT_TRUE(host.xp.empty());
    EXPECT_EQ(jump->actJumpHeight, 3);
    EXPECT_TRUE(jump->trickActive);
    EXPECT_FALSE(jump->trickFailed);
    EXPECT_EQ(jump->gestureStates, std::vector<Gesture>(3, Gesture::empty));
}

TEST_F(TrampolinTest, AtTheTopALandingWithoutTapOrTrickDropsToTheBottomAndWithdrawsTheTrick) {
    ClimbToTop();
    Bounce(false);
    EXPECT_EQ(jump->actJumpHeight, 0);
    EXPECT_FALSE(jump->trickActive);
    jump->OnSwipe({engine::SwipeDirection::Up, {0, 0}, {0, 0}, 1000, 0});  // nothing to fill
    EXPECT_TRUE(host.xp.empty());
}

TEST_F(TrampolinTest, TheTapHintStaysUntilTheTopWasReachedOnce) {
    Bounce(true);
    Bounce(true);
    EXPECT_TRUE(jump->showHelp);
    Bounce(true);
    EXPECT_FALSE(jump->showHelp);
    Bounce(false);
    EXPECT_FALSE(jump->showHelp);
}

TEST_F(TrampolinTest, DecorationModeBringsTheDogBackToTheLowestLevel) {
    Bounce(true);
    Bounce(true);
    // One step of five frames' length moves the dog off the start of its jump, so the zero
    // progress below comes from the reset.
    jump->Step(kStep * 5);
    jump->OnDecoMode(true);
    EXPECT_EQ(jump->actJumpHeight, 0);
    EXPECT_EQ(jump->actJumpProgress, 0);
    EXPECT_EQ(jump->state, Flight::up);
}

TEST_F(TrampolinTest, ARefusedSpeedTableStillLandsThePuppy) {
    MinigameTrampolin& other = MakeMinigame<MinigameTrampolin>(
        R"({"name": "t2", "components": [{"type": "MinigameTrampolin", "jumpSpeed": [0, -1]}]})");
    // The table has two entries, one zero and one negative. The puppy must still come down within
    // 200 steps, about 3.3 s.
    for (int i = 0; i < 200 && other.state != Flight::down2up; ++i)
        other.Step(kStep);
    EXPECT_EQ(other.state, Flight::down2up);
}

TEST_F(TrampolinTest, LevelTablesOfTheWrongLengthOrWithoutSpeedAreRefused) {
    struct Case {
        const char* fields;
        const char* names;
    };
    // The first and third cases carry a valid speed table, so the message can only be about the
    // other field. The last has good heights and no speeds at all, and the error must name
    // jumpSpeed.
    const Case cases[] = {
        {R"("jumpHeight": [1, 2, 3], "jumpSpeed": [1, 1, 1, 1])", "jumpHeight"},
        {R"("jumpSpeed": [1, 0, 1, 1])", "jumpSpeed"},
        {R"("camJumpHeight": [1, 2, 3, 4, 5], "jumpSpeed": [1, 1, 1, 1])", "camJumpHeight"},
        {R"("jumpHeight": [1, 2, 3, 4])", "jumpSpeed"},
    };
    for (const Case& c : cases) {
        MinigameTrampolin record;
        const engine::Result<void> read =
            engine::ReadJsonRecord(std::string("{") + c.fields + "}", "bad.json", record);
        // Fatal, because the error may be read only when reading has failed.
        ASSERT_FALSE(read) << c.fields;
        EXPECT_NE(read.error().message.find(c.names), std::string::npos) << read.error().message;
    }
}

}  // namespace
}  // namespace game
