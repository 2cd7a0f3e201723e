#include <gtest/gtest.h>

#include "MinigameFixture.h"
#include "dog/Dog.h"
#include "minigames/dogselection/MinigameDogSelection.h"
#include "minigames/sleep/MinigameSleep.h"
#include "minigames/std/MinigameStd.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace game {
namespace {

using Xp = RecordingHost::Xp;
using XPType = MinigameHost::XPType;

constexpr const char* kStd = R"({"name": "std", "components": [{"type": "MinigameStd",
  "id": "MinigameStd", "idleAnimation": "idle", "dragToStrokeTime": 1, "barkOnIdleTime": 100,
  "swipeUp": {"animName": "lick", "xpBonus": 4}, "swipeTap": {"animName": "lick", "xpBonus": 2}}]})";

class CareRoomTest : public ::testing::Test, protected MinigameFixture {};

TEST_F(CareRoomTest, ASwipeOnTheDogGivesLoveXpWhenItsAnimationCompletes) {
    auto& room = MakeMinigame<MinigameStd>(kStd);
    Frames(2);
    room.OnSwipe({engine::SwipeDirection::Up, kOffDog, kOffDog, 900, 0});
    Frames(1);
    EXPECT_EQ(dog->GetState(), DogState::idle);  // off the dog: nothing
    room.OnSwipe({engine::SwipeDirection::Up, kOnDog, kOnDog, 900, 0});
    Frames(1);
    EXPECT_EQ(dog->GetState(), DogState::busy);
    EXPECT_TRUE(host.xp.empty());
    room.OnActionComplete();
    EXPECT_EQ(host.xp, (std::vector<Xp>{{4, XPType::love}}));
    EXPECT_EQ(room.trackActions[static_cast<std::size_t>(TrackActions::swipeUp)], 1);
    room.OnActionComplete();  // nothing pending any more
    EXPECT_EQ(host.xp.size(), 1u);
}

TEST_F(CareRoomTest, AFingerHeldOnTheDogLeadsToStrokingUnlessAGiftWaits) {
    for (const bool gift : {true, false}) {
        SCOPED_TRACE(gift);
        host.switches.clear();
        host.giftOutstanding = gift;
        auto& room = MakeMinigame<MinigameStd>(kStd);
        Frames(2);
        room.OnDrag({engine::GesturePhase::Started, kOnDog, kOnDog, {0, 0}, 0});
        Frames(70);
        EXPECT_EQ(host.switches.empty(), gift);
        room.OnDrag({engine::GesturePhase::Ended, kOnDog, kOnDog, {0, 0}, 0});
        if (!gift) {
            // A tap after so long a hold is ignored. (With a gift waiting the room hid its
            // panel for the gift, which ended the hold early: a tap then counts.)
            room.OnTap({kOnDog, 0});
            Frames(1);
            EXPECT_EQ(room.lastAction, MinigameStd::ActionType::undef);
        }
        room.DeInit();
        Frames(1);
    }
}

TEST_F(CareRoomTest, ASecondTapWhileThePuppyWakesChangesNothing) {
    auto& sleep = MakeMinigame<MinigameSleep>(
        R"({"name": "sleep", "components": [{"type": "MinigameSleep", "id": "MinigameSleep",
        "idleAnimation": "idle", "leaveTo": "MinigameStd"}]})");
    Frames(1);
    EXPECT_TRUE(sleep.logoPos.IsOn());
    EXPECT_FALSE(sleep.StandardButtonsVisible());
    sleep.OnTap({kOnDog, 0});
    Frames(1);
    EXPECT_EQ(sleep.state, MinigameSleep::State::waitForWakeup);
    EXPECT_FALSE(sleep.logoPos.IsOn());
    sleep.OnTap({kOnDog, 0});
    Frames(1);
    sleep.OnWakeUp();
    sleep.OnWakeUp();
    sleep.OnSleepIn();
    EXPECT_EQ(host.switches, (std::vector<Minigames>{Minigames::MinigameStd}));
}

TEST_F(CareRoomTest, TheDogSelectionRemembersTheBreedAndLeavesOnce) {
    auto& selection = MakeMinigame<MinigameDogSelection>(
        R"({"name": "select", "components": [{"type": "MinigameDogSelection",
        "id": "MinigameDogSelection", "idleAnimation": "idle"}]})");
    Frames(1);
    engine::Preferences& prefs = t.engine().preferences();
    EXPECT_EQ(prefs.GetInt(MinigameDogSelection::kPreferenceKey, 7), 0);  // first start: 0
    // A breed without a button (this screen has none) is stored as -1; entered before any
    // other minigame, the selection leads to the bedroom, once.
    selection.SetSkin(DogSkin{"husky", "Husky", {}, {}});
    selection.StartGame();
    EXPECT_EQ(prefs.GetInt(MinigameDogSelection::kPreferenceKey, 7), -1);
    EXPECT_EQ(host.switches, (std::vector<Minigames>{Minigames::MinigameSleep}));
}

}  // namespace
}  // namespace game
