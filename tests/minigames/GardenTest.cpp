/*
 * Drives the garden minigame in a headless engine and checks where the dog may step, how fast it
 * goes, which target it picks and what finished actions pay. The tests put areas and targets into
 * the world, hand them to the minigame, then call its handlers directly or let frames pass.
 * Several write its fields first, to reach a situation without a walk. Results are read from those
 * fields, the recorded XP and the objects left in the world.
 */
#include <gtest/gtest.h>

#include <string>

#include "MinigameFixture.h"
#include "dog/Dog.h"
#include "items/ItemData.h"
#include "minigames/garden/GardenArea.h"
#include "minigames/garden/GardenObject.h"
#include "minigames/garden/GardenTarget.h"
#include "minigames/garden/MinigameGarden.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace game {
namespace {

using Xp = RecordingHost::Xp;
using XPType = MinigameHost::XPType;
using Kind = MinigameGarden::SniffTargetType;

// The tests rely on these numbers: dirt pays 2 and the pile 3, so an award tells which action
// earned it, and the different speeds tell which band was chosen.
constexpr const char* kGarden = R"({"name": "garden", "components": [
  {"type": "MinigameGarden", "id": "MinigameGarden", "idleAnimation": "idle",
   "targetRange": 0.2, "minTargetDistance": 1, "xpDirt": 2, "xpShit": 3,
   "moveRanges": [{"range": 1, "speed": 1, "animation": "idle"},
                  {"range": 5, "speed": 2, "animation": "idle"},
                  {"range": 100, "speed": 4, "animation": "idle"}]},
  {"type": "AudioSource", "playOnAwake": false}]})";

class GardenTest : public ::testing::Test, protected MinigameFixture {
  protected:
    GardenTest() : garden(&MakeMinigame<MinigameGarden>(kGarden)) { Frames(1); }

    // The fields are pasted into the JSON unchanged, so they must be valid members. Scale gives
    // full side lengths, or a circle's diameter.
    void Area(const std::string& fields, engine::Vec3 at, engine::Vec3 scale) {
        engine::SceneObject& o =
            Make(R"({"name": "area", "components": [{"type": "GardenArea", )" + fields + "}]}");
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        garden->AddArea(*o.GetComponent<GardenArea>());
    }
    engine::SceneObject& Target(const std::string& flags, engine::Vec3 at) {
        engine::SceneObject& o =
            Make(R"({"name": "spot", "components": [{"type": "GardenTarget", )" + flags + "}]}");
        o.transform().SetPosition(at);
        garden->AddTarget(*o.GetComponent<GardenTarget>());
        return o;
    }
    engine::Vec3 DogAt() const { return dog->transform().position(); }

    MinigameGarden* garden;
};

TEST_F(GardenTest, TheWalkableAreaAndTheObstaclesDecideWhereTheDogMayStep) {
    Area(R"("areaType": "moveArea")", {0, 0, 0}, {10, 1, 6});  // x -5..5, z -3..3
    // Scale 2 makes radius 1, so the circle spans x 1 to 3.
    Area(R"("areaType": "collision", "isCircle": true)", {2, 0, 0}, {2, 1, 2});
    // One wide and two deep around (-2, 1): x -2.5..-1.5, z 0..2. The point (-2, 2) is on the edge
    // and still blocked.
    Area(R"("areaType": "collision")", {-2, 0, 1}, {1, 1, 2});
    struct Case {
        engine::Vec3 p;
        bool free;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},      {{5, 0, 3}, true},       // the edge of the area belongs to it
        {{5.01f, 0, 0}, false}, {{0, 0, -3.1f}, false},  // outside
        {{2, 0, 1}, false},     {{3, 0, 0}, false},      // inside the circle and on its edge
        {{3.1f, 0, 0}, true},   {{-2, 0, 2}, false},     // beside the circle; on the rectangle
        {{-2.6f, 0, 1}, true},  {{0, 7, 0}, true},       // beside the rectangle; height is ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(garden->CheckPosition(c.p), c.free) << c.p.x << " " << c.p.y << " " << c.p.z;
}

TEST_F(GardenTest, WithoutAWalkableAreaNoStepIsFree) {
    EXPECT_FALSE(garden->CheckPosition({0, 0, 0}));
}

TEST_F(GardenTest, TheSpeedBandIsTheFirstWhoseRangeLiesBeyondTheDistance) {
    // A range must be strictly greater than the distance: 0.99 stays in the first band, while
    // exactly 1 goes on to the band of range 5. Beyond the last range, as with 500 against 100,
    // the last band applies.
    const std::pair<float, float> cases[] = {{0, 1},    {0.99f, 1}, {1, 2},
                                             {4.9f, 2}, {50, 4},    {500, 4}};
    for (auto [distance, speed] : cases) {
        garden->SetMoveMode(distance);
        EXPECT_EQ(garden->targetSpeed, speed) << distance;
    }
}

TEST_F(GardenTest, ATargetWithinReachIsActedOnAtOnceWithoutWalking) {
    Target(R"("dirt": true)", DogAt() + engine::Vec3{0.1f, 0, 0});
    // The spot is 0.1 from the dog, inside the reach of 0.2 but nearer than the configured minimum
    // of 1, so the minimum is lowered first.
    garden->minTargetDistance = 0;
    garden->Step(kStep);
    EXPECT_EQ(garden->targetType, Kind::dirt);
    EXPECT_TRUE(garden->busy);
    EXPECT_FALSE(garden->moveDog);
    garden->OnActionComplete();
    EXPECT_FALSE(garden->busy);
    EXPECT_EQ(host.xp, (std::vector<Xp>{{2, XPType::fun}}));
}

TEST_F(GardenTest, WithoutTheEasterSeasonNoEasterTargetIsChosen) {
    Target(R"("easter": true, "dig": true)", DogAt() + engine::Vec3{3, 0, 0});
    Target(R"("easter": true)", DogAt() + engine::Vec3{-3, 0, 0});
    // Forty rounds give a choice that varies between calls many chances to go wrong. The first
    // spot qualifies by its dig flag; the second offers nothing but easter.
    for (int i = 0; i < 40; ++i) {
        garden->SetTarget();
        EXPECT_EQ(garden->targetType, Kind::dig);
    }
}

TEST_F(GardenTest, AfterThePileOnlyTheBagEndsTheActionAndAnythingElseDoesNothing) {
    Target(R"("shit": true)", DogAt());
    Target(R"("dirt": true)", DogAt() + engine::Vec3{0.05f, 0, 0});
    garden->minTargetDistance = 0;
    // The pile is set as the goal by hand, at the dog's own position, so the step begins that
    // action without walking.
    garden->targetPosition = DogAt();
    garden->targetType = Kind::shit;
    garden->Step(kStep);
    ASSERT_TRUE(garden->busy);
    garden->OnActionComplete();  // the pile is down; the next target lies within reach
    EXPECT_EQ(panel.reloads.back(), ItemTab::garden);
    EXPECT_TRUE(garden->busy);
    // The dirt spot is only 0.05 away, so a free dog could start on it here; the empty XP list
    // shows that its 2 points were not paid.
    garden->Step(kStep);
    garden->OnActionComplete();  // no second action starts while the pile waits
    EXPECT_TRUE(garden->busy);
    EXPECT_TRUE(host.xp.empty());

    // A pile in front of the dog, on the clickable layer.
    engine::SceneObject& pile = Make(R"({"name": "pile", "components": [
      {"type": "GardenObject", "objectType": "shit"}],
      "children": [{"name": "hit", "layer": 8, "components": [
        {"type": "BoxCollider", "size": [1, 1, 1]}]}]})");
    // The camera looks along +z and the dog stands at z 3, so at z 2 the pile is what a drop at
    // the middle of the screen meets first.
    pile.transform().SetPosition({0, 0, 2});
    Frames(1);
    const engine::Handle<engine::SceneObject> pileHandle = pile.handle();
    ItemFood food;
    // Food on the right spot and the bag on the wrong one are both tried before busy is checked:
    // neither may end the action.
    garden->OnItemDrop(food, kOnDog);
    ItemGarden bag;
    bag.type = GardenItemType::shitbag;
    garden->OnItemDrop(bag, kOffDog);  // beside the pile
    EXPECT_TRUE(garden->busy);
    garden->OnItemDrop(bag, kOnDog);
    EXPECT_FALSE(garden->busy);
    Frames(1);
    EXPECT_FALSE(pileHandle);
    EXPECT_EQ(host.xp, (std::vector<Xp>{{3, XPType::undef}}));
}

TEST_F(GardenTest, ASecondFingerIsIgnoredWhileTheDogWalks) {
    garden->OnFingerDown({0, {600, 300}, 0});
    Frames(1);
    // No area was added, so no step is free, yet moveDog is set: it follows the finger, not the
    // walkable ground.
    ASSERT_TRUE(garden->moveDog);
    EXPECT_EQ(garden->fingerIndex, 0);
    garden->OnFingerDown({1, {100, 100}, 0});
    Frames(1);
    EXPECT_EQ(garden->fingerIndex, 0);
    garden->OnFingerUp({1, {100, 100}, 0});
    EXPECT_TRUE(garden->moveDog);
    garden->OnFingerUp({0, {600, 300}, 0});
    EXPECT_FALSE(garden->moveDog);
}

TEST_F(GardenTest, AFingerOnTheGroundTurnsTheDogAndItRunsTowardsThePoint) {
    Area(R"("areaType": "moveArea")", {0, 0, 3}, {100, 1, 100});
    // The fixture's camera looks along +z from the origin; a ray below the middle meets the
    // ground ahead.
    engine::SceneObject* camera = t.world().Find("MainCamera");
    ASSERT_NE(camera, nullptr);
    camera->transform().SetPosition({0, 2, 0});
    const engine::Vec3 start = DogAt();
    garden->OnFingerDown({0, {640, 100}, 0});
    Frames(1);
    ASSERT_TRUE(garden->moveDog);
    EXPECT_GT(garden->moveVector.y, 0.9f);  // straight ahead
    for (int i = 0; i < 60; ++i)
        garden->Step(kStep);
    EXPECT_GT(DogAt().z, start.z + 0.5f);
    EXPECT_GT(garden->actSpeed, 0);
}

TEST_F(GardenTest, DiggingInTheWinterSceneLeavesTheSnowyHole) {
    garden->templateDig.path = "templates/garden/hole.json";
    garden->templateDigWinter.path = "templates/garden/hole_winter.json";
    garden->minTargetDistance = 0;
    Target(R"("dig": true)", DogAt());
    const std::string scene(t.engine().scenes().activeSceneName());
    const std::pair<std::string, const char*> cases[] = {{scene, "GardenHoleWinter"},
                                                         {scene + "_summer", "GardenHole"}};
    // Busy and the target type are cleared in each pass so that the step picks the dig spot
    // afresh. The first pass names the active scene itself as the winter scene; the second adds a
    // suffix, so the names no longer match.
    for (const auto& [winterName, hole] : cases) {
        SCOPED_TRACE(hole);
        garden->nameWinterScene = winterName;
        garden->busy = false;
        garden->targetType = Kind::undef;
        garden->Step(kStep);
        ASSERT_EQ(garden->targetType, Kind::dig);
        EXPECT_TRUE(garden->busy);
        EXPECT_NE(t.world().Find(hole), nullptr);
        if (engine::SceneObject* made = t.world().Find(hole))
            t.world().Destroy(*made);
        Frames(1);
    }
}

TEST_F(GardenTest, APileStaysWhileAHoleGrowsLingersAndGoes) {
    engine::SceneObject& pile =
        Make(R"({"name": "pile", "components": [{"type": "GardenObject", "objectType": "shit",
                 "delay": 0.1, "timeFadeIn": 0.2}]})");
    engine::SceneObject& hole =
        Make(R"({"name": "hole", "components": [{"type": "GardenObject", "objectType": "dig",
                 "delay": 0.1, "timeFadeIn": 0.2, "timeStay": 0.2, "timeFadeOut": 0.2}]})");
    const engine::Handle<engine::SceneObject> holeHandle = hole.handle();
    // 120 frames are 2 s. The pile has grown after 0.1 + 0.2 = 0.3 s, and the hole's four times
    // add up to 0.7 s.
    Frames(120);
    EXPECT_EQ(pile.GetComponent<GardenObject>()->state, GardenObject::kStaying);
    EXPECT_FALSE(holeHandle);
}

}  // namespace
}  // namespace game
