/*
 * Drives the everyday room, the sleep room and the dog selection through their public handlers and
 * checks what reaches the recording host: XP grants, minigame switches and panel changes. A test
 * builds its room from a JSON string, calls gesture, item or animation handlers directly and lets
 * Frames() run the time in between, so the frame counts have to fit the animation lengths noted
 * beside them. Dog, host, panel and preferences belong to the fixture and outlive a single room.
 * Tests that build several rooms in a row therefore end each one with DeInit() and a frame, and
 * reset whatever the next round would inherit.
 */
#include <gtest/gtest.h>

#include "MinigameFixture.h"
#include "dog/AnimationQueue.h"
#include "dog/Dog.h"
#include "dog/DogSkinDisplay.h"
#include "items/ItemData.h"
#include "minigames/dogselection/MinigameDogSelection.h"
#include "minigames/sleep/MinigameSleep.h"
#include "minigames/std/MinigameStd.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/ParticleSystem.h"

namespace game {
namespace {

using Xp = RecordingHost::Xp;
using XPType = MinigameHost::XPType;

// Swipe up and tap play the same animation but pay 4 and 2 XP, so the amount alone tells which
// entry was used. The animation names matter as well: "sad" is what the cancel test looks for
// after a drop beside the puppy.
constexpr const char* kStd = R"({"name": "std", "components": [{"type": "MinigameStd",
  "id": "MinigameStd", "idleAnimation": "idle", "dragToStrokeTime": 1, "barkOnIdleTime": 100,
  "stdDragAni": "beg", "stdDragLoopAni": "wait_item", "stdCancelAni": "sad",
  "swipeUp": {"animName": "lick", "xpBonus": 4}, "swipeTap": {"animName": "lick", "xpBonus": 2}}]})";

class CareRoomTest : public ::testing::Test, protected MinigameFixture {
  protected:
    // Gives an empty string both without a queue and without a current set, so a comparison with a
    // set name fails as an ordinary expectation instead of dereferencing null.
    std::string CurrentSet() const {
        const auto* queue = dog->GetComponent<AnimationQueue>();
        const AnimationSet* set = queue ? queue->GetCurrentSet() : nullptr;
        return set ? set->identifier : std::string();
    }
    // Picks `item` up over the room and waits until the puppy begs for it.
    void Offer(MinigameStd& room, const InteractionItem& item) {
        // The panel keeps a pointer to the caller's item until the puppy waits, so the item has to
        // live at least as long as this call. The ASSERT below needs a void function, which is why
        // the helper returns nothing.
        panel.dragged = &item;
        room.OnItemDrag(item);
        Frames(60);
        ASSERT_EQ(dog->GetState(), DogState::waitingForItem);
        panel.dragged = nullptr;
    }
};

TEST_F(CareRoomTest, ASwipeOnTheDogGivesLoveXpWhenItsAnimationCompletes) {
    auto& room = MakeMinigame<MinigameStd>(kStd);
    Frames(2);
    room.OnSwipe({engine::SwipeDirection::Up, kOffDog, kOffDog, 900, 0});
    Frames(1);
    EXPECT_EQ(dog->GetState(), DogState::idle);  // off the dog: nothing
    room.OnSwipe({engine::SwipeDirection::Up, kOnDog, kOnDog, 900, 0});
    Frames(1);
    EXPECT_EQ(dog->GetState(), DogState::busy);
    // During the reaction the panel is away and nothing is paid yet; both change only when the
    // animation reports that it is complete.
    EXPECT_FALSE(panel.shown);
    EXPECT_TRUE(host.xp.empty());
    Frames(70);  // the lick reports its action complete after 1 s
    EXPECT_EQ(host.xp, (std::vector<Xp>{{4, XPType::love}}));
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(room.trackActions[static_cast<std::size_t>(TrackActions::swipeUp)], 1);
    // The bark timer started over with the reaction and was not reset by its completion.
    EXPECT_GT(room.barkTimer, 1.0f);
    // Paying uses up the pending reward, so a stray second report must not add another 4 XP.
    room.OnActionComplete();  // nothing pending any more
    EXPECT_EQ(host.xp.size(), 1u);
}

TEST_F(CareRoomTest, FoodOnTheWaitingPuppyGivesFoodXpOnceItHasEaten) {
    auto& room = MakeMinigame<MinigameStd>(kStd);
    Frames(2);
    ItemFood bone;
    bone.id = "bone";
    bone.dropAni = "eat";
    bone.xpBonus = 10;
    room.OnItemDrop(bone, kOnDog);  // the puppy is not waiting for it: ignored
    EXPECT_EQ(room.lastAction, MinigameStd::ActionType::undef);
    // A drop counts only in the waitingForItem state, which Offer() reaches; the same drop at the
    // same place was ignored a moment ago.
    Offer(room, bone);
    room.OnItemDrop(bone, kOnDog);
    EXPECT_EQ(room.lastAction, MinigameStd::ActionType::item);
    EXPECT_FALSE(panel.shown);
    // Using the item reloads the panel with the main tab. The cancel test checks the opposite,
    // that a missed drop causes no reload.
    EXPECT_EQ(panel.reloads.back(), ItemTab::main);
    // 30 frames end before the 1.7 s of eating and the 130 in total end after it, so the XP is
    // seen both missing and granted.
    Frames(30);
    EXPECT_TRUE(host.xp.empty());  // still eating
    Frames(100);                   // the eating reports its action complete after 1.7 s
    EXPECT_EQ(host.xp, (std::vector<Xp>{{10, XPType::food}}));
    EXPECT_EQ(room.trackActions[static_cast<std::size_t>(TrackActions::food)], 1);
    EXPECT_TRUE(panel.shown);
    // After a swipe the timer runs from the start of the reaction, but after food it runs from the
    // completion. The frames above must therefore end less than half a second after the 1.7 s; a
    // longer wait would push the timer over this limit.
    EXPECT_LT(room.barkTimer, 0.5f);  // started over when the food counted
}

TEST_F(CareRoomTest, AToyWithoutABoneStaysWhereItsTemplatePutsItAndIsShown) {
    auto& room = MakeMinigame<MinigameStd>(kStd);
    Frames(2);
    ItemToy toy;
    toy.id = "toy";
    toy.dropAni = "eat";
    toy.toyObject = engine::TemplateRef{"templates/dog/toys/toy_bone.json"};
    // Without a bone there is nothing on the puppy to hang the toy on. It is then expected without
    // a parent and active directly after the drop, although visibilityDelay is set.
    toy.parentBone = DogBone::undef;
    toy.visibilityDelay = true;
    toy.xpBonus = 6;
    Offer(room, toy);
    room.OnItemDrop(toy, kOnDog);
    // An ASSERT, because the next lines dereference the toy.
    ASSERT_NE(room.lastToy(), nullptr);
    EXPECT_TRUE(room.lastToy()->activeSelf());
    EXPECT_EQ(room.lastToy()->parent(), nullptr);
    // The toy uses the "eat" animation too, so 130 frames again reach past its completion, which
    // pays fun XP instead of food XP.
    Frames(130);
    EXPECT_EQ(host.xp, (std::vector<Xp>{{6, XPType::fun}}));
    EXPECT_EQ(room.lastToy(), nullptr);  // gone with the completed action
}

TEST_F(CareRoomTest, AnItemLetGoBesideThePuppyIsCancelledAndNotUsed) {
    auto& room = MakeMinigame<MinigameStd>(kStd);
    Frames(2);
    ItemFood bone;
    bone.id = "bone";
    bone.dropAni = "eat";
    Offer(room, bone);
    // Counted after Offer(), so that only reloads caused by the drop itself can make a difference.
    const std::size_t reloads = panel.reloads.size();
    room.OnItemDrop(bone, kOffDog);
    Frames(1);
    // The room answers with its stdCancelAni, and lastAction stays undef because the bone was
    // never used.
    EXPECT_EQ(CurrentSet(), "sad");
    EXPECT_EQ(room.lastAction, MinigameStd::ActionType::undef);
    EXPECT_EQ(panel.reloads.size(), reloads);
}

TEST_F(CareRoomTest, AFingerHeldOnTheDogLeadsToStrokingUnlessAGiftWaits) {
    for (const bool gift : {true, false}) {
        SCOPED_TRACE(gift);
        // Both rounds share one host, so a switch recorded in one round would otherwise be counted
        // in the next.
        host.switches.clear();
        host.giftOutstanding = gift;
        auto& room = MakeMinigame<MinigameStd>(kStd);
        Frames(2);
        // One Started event is enough: the hold grows with the frames, not with further drag
        // events. 70 frames take it past the dragToStrokeTime of 1.
        room.OnDrag({engine::GesturePhase::Started, kOnDog, kOnDog, {0, 0}, 0});
        Frames(70);
        // The list must be empty exactly when a gift waits: with gift true no switch is requested,
        // with gift false the stroking minigame has been asked for.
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

TEST_F(CareRoomTest, TheTitleFindsThePuppyAsleepAndFromTheRoomItLiesDownFirst) {
    struct Case {
        Minigames last;
        const char* firstSet;
    };
    // Only coming from the everyday room does the puppy still have to lie down. With no previous
    // minigame, or after the dog selection, it is already in the sleeping loop.
    for (const Case c : {Case{Minigames::MinigameUndef, "sleep_loop"},
                         Case{Minigames::MinigameDogSelection, "sleep_loop"},
                         Case{Minigames::MinigameStd, "sleep_in"}}) {
        SCOPED_TRACE(static_cast<int>(c.last));
        // Has to be set before the room is made, because its start chooses the first animation
        // from the previous minigame.
        host.last = c.last;
        auto& sleep = MakeMinigame<MinigameSleep>(
            R"({"name": "sleep", "components": [{"type": "MinigameSleep", "id": "MinigameSleep",
            "idleAnimation": "sleep_loop", "leaveTo": "MinigameStd"}]})");
        Frames(1);
        EXPECT_EQ(CurrentSet(), c.firstSet);
        sleep.DeInit();
        Frames(1);
    }
}

// The sleep effect is placed at the puppy and turned with it; whichever way the puppy faces,
// its bubbles rise from the puppy instead of flying off sideways.
TEST_F(CareRoomTest, TheSleepBubblesRiseAboveThePuppyWhicheverWayItFaces) {
    t.engine().components().Register<engine::MaterialList>();
    for (const float yaw : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        // The puppy is turned before the room is made, so the effect is placed with this yaw. The
        // angles are Euler angles in radians, here only about the vertical axis.
        dog->transform().SetRotation(engine::Quat(glm::radians(engine::Vec3{0, yaw, 0})));
        auto& sleep = MakeMinigame<MinigameSleep>(
            R"({"name": "sleep", "components": [{"type": "MinigameSleep", "id": "MinigameSleep",
            "idleAnimation": "sleep_loop", "leaveTo": "MinigameStd",
            "sleepParticleTemplate": "templates/effects/sleep_zzz.json"}]})");
        // Long enough for bubbles to pass the age of 1 that the loop below asks for.
        Frames(150);
        const engine::Vec3 at = dog->transform().position();
        const auto* particles = t.world().FindObjectOfType<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        ASSERT_GT(particles->particleCount(), 0);
        for (const engine::Particle& p : particles->particles()) {
            if (p.age < 1)
                continue;  // just out of the emitter
            // Taken in world space, so that up means the same for every yaw and a turned emitter
            // cannot hide a sideways drift.
            const engine::Vec3 offset = particles->WorldPosition(p) - at;
            EXPECT_GT(offset.y, 0.05f);
            // The sideways distance has to stay below the height, which keeps a bubble inside a 45
            // degree cone above the puppy. An offset of (0.1, 0.3, 0.1) passes with 0.14 against
            // 0.3, while (0.4, 0.3, 0) fails.
            EXPECT_LT(std::hypot(offset.x, offset.z), offset.y);
        }
        sleep.DeInit();
        Frames(1);
    }
}

TEST_F(CareRoomTest, ASecondTapWhileThePuppyWakesChangesNothing) {
    auto& sleep = MakeMinigame<MinigameSleep>(
        R"({"name": "sleep", "components": [{"type": "MinigameSleep", "id": "MinigameSleep",
        "idleAnimation": "idle", "leaveTo": "MinigameStd"}]})");
    Frames(1);
    // Until the first tap the logo is on and the standard buttons are hidden; the tap takes the
    // logo away at once, before the puppy is awake.
    EXPECT_TRUE(sleep.logoPos.IsOn());
    EXPECT_FALSE(sleep.StandardButtonsVisible());
    sleep.OnTap({kOnDog, 0});
    Frames(1);
    EXPECT_EQ(sleep.state, MinigameSleep::State::waitForWakeup);
    EXPECT_FALSE(sleep.logoPos.IsOn());
    // In waitForWakeup a tap must neither restart the waking animation nor switch early. The
    // switch comes only with the report at the end of sleep_out.
    sleep.OnTap({kOnDog, 0});
    Frames(1);
    EXPECT_EQ(CurrentSet(), "sleep_out");
    EXPECT_TRUE(host.switches.empty());
    Frames(80);  // waking up reports at 1.2 s
    EXPECT_EQ(host.switches, (std::vector<Minigames>{Minigames::MinigameStd}));
    EXPECT_EQ(sleep.state, MinigameSleep::State::leave);
    // Late animation reports after leaving: the leave state has to swallow them, or the host would
    // be asked to switch twice.
    sleep.OnWakeUp();
    sleep.OnSleepIn();
    EXPECT_EQ(host.switches.size(), 1u);
}

TEST_F(CareRoomTest, TheDogSelectionRemembersTheBreedAndLeavesOnce) {
    auto& selection = MakeMinigame<MinigameDogSelection>(
        R"({"name": "select", "components": [{"type": "MinigameDogSelection",
        "id": "MinigameDogSelection", "idleAnimation": "idle"}]})");
    Frames(1);
    engine::Preferences& prefs = t.engine().preferences();
    // The 7 is the fallback for a missing key. Reading 0 therefore proves that the selection
    // stored a value itself at its start.
    EXPECT_EQ(prefs.GetInt(MinigameDogSelection::kPreferenceKey, 7), 0);  // first start: 0
    // A breed without a button (this screen has none) is stored as -1; entered before any
    // other minigame, the selection leads to the bedroom, once.
    selection.SetSkin(DogSkin{"husky", "Husky", {}, {}});
    selection.StartGame();
    EXPECT_EQ(prefs.GetInt(MinigameDogSelection::kPreferenceKey, 7), -1);
    EXPECT_EQ(host.switches, (std::vector<Minigames>{Minigames::MinigameSleep}));
}

TEST_F(CareRoomTest, TheBreedButtonsMarkTheLastChoiceAndAPressChoosesAndLeavesOnce) {
    engine::SceneObject& list = t.world().CreateObject("list");
    // The list and its buttons exist before the selection is made, so its start finds them and can
    // mark the stored breed.
    host.container = &list.transform();
    std::vector<DogSkinDisplay*> buttons;
    for (const char* id : {"beagle", "dalmatian", "poodle"}) {
        engine::SceneObject& button = t.world().CreateObject(id, &list);
        auto& display = button.AddComponent<DogSkinDisplay>();
        display.selectionFrame.target = t.world().CreateObject("frame", &button).handle();
        display.Display(DogSkin{id, id, {}, {}});
        buttons.push_back(&display);
    }
    // Reads the frames in creation order beagle, dalmatian, poodle, so the position in the result
    // equals the stored index.
    const auto marked = [&] {
        std::vector<bool> shown;
        for (const DogSkinDisplay* b : buttons)
            shown.push_back(b->selectionFrameShown());
        return shown;
    };
    const char* kSelection =
        R"({"name": "select", "components": [{"type": "MinigameDogSelection",
        "id": "MinigameDogSelection", "idleAnimation": "idle"}]})";
    auto* selection = &MakeMinigame<MinigameDogSelection>(kSelection);
    Frames(1);
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));  // first start: the first
    // Set after the room has started and still obeyed, so the target is looked up on leaving. With
    // a previous minigame the selection returns there instead of going to the bedroom.
    host.last = Minigames::MinigameWash;
    buttons[2]->OnPress();  // chooses the poodle, then starts the game a second time
    // The poodle is the third button, hence index 2. Although the press starts the game twice,
    // only one switch is recorded.
    EXPECT_EQ(t.engine().preferences().GetInt(MinigameDogSelection::kPreferenceKey, 7), 2);
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(host.switches, (std::vector<Minigames>{Minigames::MinigameWash}));

    selection->DeInit();
    Frames(1);
    // All frames are switched off by hand, so a mark seen afterwards can come only from the new
    // selection reading the stored index.
    for (DogSkinDisplay* b : buttons)
        b->ShowSelectionFrame(false);
    selection = &MakeMinigame<MinigameDogSelection>(kSelection);
    Frames(1);
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));  // the stored choice
}

}  // namespace
}  // namespace game
