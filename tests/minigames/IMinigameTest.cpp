/*
 * Checks what the minigame base class does by itself: choosing an item position inside a screen
 * zone, and preparing a visit. A subclass with empty handlers makes the base usable, and its
 * RunInit lets a test call Init at a chosen moment. The dog must be registered as the single
 * instance before that call, because Init silences its loop sound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dog/Dog.h"
#include "minigames/IMinigame.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "support/TestSupport.h"

namespace game {
namespace {

class PlainMinigame : public IMinigame {
    ENGINE_COMPONENT(PlainMinigame)
  public:
    void DeInit() override {}
    void OnItemDrag(const InteractionItem&) override {}
    void OnItemDrop(const InteractionItem&, engine::Vec2) override {}
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override { return true; }
    void OnEscape() override {}
    bool IsInIdleState() override { return true; }
    void RunInit() { Init(); }
};

TEST(IMinigame, ItemPositionLiesInTheChosenZoneOrZoneZero) {
    testing_support::TestEngine t;
    auto& m = t.world().CreateObject("game").AddComponent<PlainMinigame>();
    EXPECT_EQ(m.GetItemPosition(0), engine::Vec2(0, 0));  // no zones
    m.scaledZoneRects = {{10, 20, 5, 5}, {100, 200, 1, 2}};
    struct Case {
        int zone;
        engine::Rect expected;
    };
    // Zone 1 exists, while 2 is past the end and -1 below the start, so both fall back to zone 0,
    // x 10..15 and y 20..25. The position may vary within the zone, hence bounds and repeated
    // calls.
    for (const Case c :
         {Case{1, {100, 200, 1, 2}}, Case{2, {10, 20, 5, 5}}, Case{-1, {10, 20, 5, 5}}}) {
        for (int i = 0; i < 50; ++i) {
            const engine::Vec2 p = m.GetItemPosition(c.zone);
            EXPECT_GE(p.x, c.expected.x);
            EXPECT_LE(p.x, c.expected.xMax());
            EXPECT_GE(p.y, c.expected.y);
            EXPECT_LE(p.y, c.expected.yMax());
        }
    }
}

TEST(IMinigame, InitPreparesTheVisit) {
    testing_support::TestEngine t;
    engine::SceneObject& root = t.world().CreateObject("game");
    auto& m = root.AddComponent<PlainMinigame>();
    m.numActions = 4;
    auto& dog = t.world().CreateObject("dog").AddComponent<Dog>();
    dog.SetLoopSound("audio/dog/pant.wav", false);
    engine::SingleInstance<Dog>::Of(t.engine()).Set(dog);
    t.world().CreateObject("cam_wash");
    m.cameraPosition = "cam_wash";

    m.RunInit();
    EXPECT_EQ(m.numActions, 0);
    EXPECT_TRUE(root.keepOnLoad());
    EXPECT_FALSE(dog.loopSound().playing);
    EXPECT_EQ(m.GetCamPosition(), t.world().Find("cam_wash"));
    // The camera name is looked up at the call, not kept from Init: a changed name takes effect at
    // once, and an unknown one gives null.
    m.cameraPosition = "missing";
    EXPECT_EQ(m.GetCamPosition(), nullptr);
}

}  // namespace
}  // namespace game
