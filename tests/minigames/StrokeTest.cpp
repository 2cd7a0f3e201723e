/*
 * Plays the stroking minigame with simulated drags and checks stages, XP, the pause rule, the way
 * back to the room and the camera change. Only moving drags fill the bar; plain frames let time
 * pass with the finger still. The bar object is created before the minigame, and one frame then
 * gives it the focus, so a test starts with stroking already active at stage 0.
 */
#include <gtest/gtest.h>

#include "MinigameFixture.h"
#include "camera/CameraControl.h"
#include "camera/CameraTarget.h"
#include "gui/FocusManager.h"
#include "minigames/stroke/MinigameStroke.h"
#include "minigames/stroke/StrokeBar.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace game {
namespace {

using Xp = RecordingHost::Xp;
using XPType = MinigameHost::XPType;

// Stages of 1 s each; a pause of 0.5 weighted seconds sends the dog back to idle.
constexpr const char* kStroke = R"({"name": "stroke", "components": [{"type": "MinigameStroke",
  "id": "MinigameStroke", "idleAnimation": "idle", "timeToRestroke": 0.5,
  "noStrokeDelay": 0.5, "noStrokeFactor": 1,
  "strokeStages": [{"duration": 1, "animationLoop": "s1", "xpBonus": 5},
                   {"duration": 1, "animationLoop": "s2", "xpBonus": 6},
                   {"duration": 1, "animationLoop": "s3", "xpBonus": 7}]}]})";

class StrokeTest : public ::testing::Test, protected MinigameFixture {
  protected:
    StrokeTest() {
        t.world().CreateObject("global").AddComponent<StrokeBar>();
        stroke = &MakeMinigame<MinigameStroke>(kStroke);
        Frames(1);  // started: the finger that came from the room gets the focus
    }
    void Move(float seconds, engine::Vec2 at = kOnDog) {
        // Adding 0.5 rounds to the nearest frame: 0.9 s is 54 frames, and a quotient just under 54
        // would otherwise be cut to 53. Each drag is followed by one frame, so movement and time
        // advance together.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            stroke->OnDrag({engine::GesturePhase::Updated, at, at, {1, 0}, 0});
            Frames(1);
        }
    }
    MinigameStroke* stroke = nullptr;
};

TEST_F(StrokeTest, EachStageGivesItsXpOnceAndTheFullBarLeadsBackToTheRoom) {
    ASSERT_TRUE(stroke->strokeActive);
    EXPECT_EQ(stroke->strokeStage, 0);
    Move(0.9f);
    EXPECT_TRUE(host.xp.empty());
    Move(0.2f);
    EXPECT_EQ(host.xp, (std::vector<Xp>{{5, XPType::love}}));
    EXPECT_EQ(stroke->strokeStage, 1);

    // A finger held still fills nothing; after the pause the dog stops reacting.
    const float filled = stroke->strokeDuration;
    // 40 frames are about 0.67 s, longer than the 0.5 s pause that sends the dog to idle.
    Frames(40);
    EXPECT_EQ(stroke->strokeDuration, filled);
    EXPECT_EQ(stroke->strokeStage, -1);
    // Moving again resumes at the stage the time gives, without a second XP.
    Move(0.1f);
    EXPECT_EQ(stroke->strokeStage, 1);
    EXPECT_EQ(host.xp.size(), 1u);

    Move(0.9f);
    EXPECT_EQ(stroke->strokeStage, 2);
    // The moves now add up to 0.9 + 0.2 + 0.1 + 0.9 + 1.1 = 3.2 s, past the 3 s of all stages, yet
    // progress ends at exactly 1.
    Move(1.1f);
    EXPECT_EQ(host.xp, (std::vector<Xp>{{5, XPType::love}, {6, XPType::love}, {7, XPType::love}}));
    EXPECT_TRUE(stroke->wantsToLeave);
    EXPECT_FLOAT_EQ(StrokeBar::instance()->progress, 1.0f);
    EXPECT_TRUE(host.switches.empty());  // the bar slides out first
    Frames(30);
    EXPECT_EQ(host.switches, (std::vector<Minigames>{Minigames::MinigameStd}));
    EXPECT_EQ(stroke->numActions, 3);
}

TEST_F(StrokeTest, ANewDragOnTheDogResumesOnlyAfterTheRestrokeDelay) {
    stroke->OnDrag({engine::GesturePhase::Ended, kOnDog, kOnDog, {0, 0}, 0});
    EXPECT_FALSE(stroke->strokeActive);
    stroke->OnDrag({engine::GesturePhase::Started, kOnDog, kOnDog, {0, 0}, 0});
    Frames(1);
    EXPECT_FALSE(stroke->strokeActive);
    // With these 30 frames more than 0.5 s has passed since the drag ended. The delay is over, so
    // the next drag is refused only because it starts beside the dog.
    Frames(30);
    stroke->OnDrag({engine::GesturePhase::Started, kOffDog, kOffDog, {0, 0}, 0});
    Frames(1);
    EXPECT_FALSE(stroke->strokeActive);
    stroke->OnDrag({engine::GesturePhase::Started, kOnDog, kOnDog, {0, 0}, 0});
    Frames(1);
    EXPECT_TRUE(stroke->strokeActive);
}

TEST_F(StrokeTest, AStageMovesTheCameraOnlyWhereItNamesAPlacement) {
    engine::SceneObject* camera = t.world().Find("MainCamera");
    ASSERT_NE(camera, nullptr);
    auto& control = camera->AddComponent<CameraControl>();
    t.world().CreateObject("Close").AddComponent<CameraTarget>();
    Frames(1);
    for (const char* placement : {"", "Close"}) {
        SCOPED_TRACE(placement);
        stroke->DeInit();
        FocusManager::ReleaseFocus(nullptr);  // as the minigame switch does
        Frames(1);
        // The host outlives both passes, so the first pass's award would otherwise be counted
        // again in the second.
        host.xp.clear();
        stroke = &MakeMinigame<MinigameStroke>(
            std::string(R"({"name": "stroke", "components": [{"type": "MinigameStroke",
            "id": "MinigameStroke", "idleAnimation": "idle", "cameraPosition2": ")") +
            placement + R"(", "strokeStages": [{"duration": 0.5, "xpBonus": 5},
            {"duration": 1, "xpBonus": 6}, {"duration": 1, "xpBonus": 7}]}]})");
        Frames(1);
        control.SkipFade();
        // A pending move shows in nextTarget, a finished one in currentTarget. Taking the pending
        // one first gives the place the camera is heading for, whether or not the fade has ended.
        const CameraTarget* before =
            control.nextTarget() ? control.nextTarget() : control.currentTarget();
        // 0.6 s passes the first stage of 0.5 s and stays inside the second.
        Move(0.6f);
        EXPECT_EQ(host.xp, (std::vector<Xp>{{5, XPType::love}}));
        const CameraTarget* after =
            control.nextTarget() ? control.nextTarget() : control.currentTarget();
        if (*placement)
            EXPECT_EQ(&after->object(), t.world().Find("Close"));
        else
            EXPECT_EQ(after, before);
    }
}

}  // namespace
}  // namespace game
