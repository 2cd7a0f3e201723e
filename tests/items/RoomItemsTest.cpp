/*
 * Follows items through a room and the garden, from the choice of a landing point to the inventory
 * and the savegame. Markers become drop zones once a frame has run; items are then dropped through
 * flying, moved on frame by frame and, where a test needs it, picked up with a simulated tap. The
 * last tests cover the rising XP star, effects that remove themselves and a toy in a gift box.
 * Frame counts are chosen against durations in seconds, at about 60 frames a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ItemsFixture.h"
#include "gui/GuiScaling.h"
#include "items/DropZone.h"
#include "items/DropZoneManager.h"
#include "items/FlyingItemManager.h"
#include "items/FlyingXP.h"
#include "items/Inventory.h"
#include "items/ItemSprite.h"
#include "items/Items.h"
#include "items/ParticleInstanceAutoDestroy.h"
#include "items/Toy.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// Adds scene helpers to ItemsFixture. TapAt uses the main camera without checking for it, so
// LivingRoomSeenByACamera has to run first.
class RoomItems : public ItemsFixture {
  protected:
    // A marker of the room at `position`, turned `yaw` degrees about the up axis.
    void Marker(int id, Minigames room, engine::Vec3 position, engine::Vec3 scale, float yaw = 0) {
        engine::SceneObject& marker = t->world().CreateObject("zone");
        marker.transform().SetPosition(position);
        marker.transform().SetLocalScale(scale);
        marker.transform().SetEulerAngles({0, yaw, 0});
        // The id and the room are written after the component is added, so the zone can register
        // under them only later. That is why tests run a frame between placing markers and asking
        // for a drop position.
        auto& zone = marker.AddComponent<DropZone>();
        zone.id = id;
        zone.minigame = room;
    }
    // The living room seen by a main camera, with one small drop zone under the drop point.
    void LivingRoomSeenByACamera() {
        engine::SceneObject& camera = t->world().CreateObject("MainCamera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 1, -5});
        camera.AddComponent<engine::Camera>();
        StartMinigame(Minigames::MinigameStd);
        // A unit of scale covers ten units of floor, so this zone is 0.01 wide and the landing
        // point is practically fixed at the origin.
        Marker(0, Minigames::MinigameStd, {0, 0, 0}, {0.001f, 1, 0.001f});
        t->Frames(1);
    }
    // A finger put down and lifted where the main camera shows `where`.
    void TapAt(engine::Vec3 where) {
        // The projected y counts from the bottom and pointer events count from the top, hence the
        // subtraction below: on a screen 600 high, a y of 450 becomes 150.
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(where);
        // Window pixels, origin top left.
        const engine::Vec2 at{screen.x,
                              static_cast<float>(t->engine().input().screenHeight()) - screen.y};
        // Press and release get frames of their own, so the finger is seen down before it is
        // lifted.
        t->input().Push(engine::PointerDown{0, at});
        t->Frames(2);
        t->input().Push(engine::PointerUp{0, at});
        t->Frames(2);
    }
};

TEST_F(RoomItems, ZonesAreChosenByTheirFloorArea) {
    Marker(0, Minigames::MinigameStd, {-10, 0, 0}, {0.3f, 1, 0.1f});  // 3 x 1
    Marker(1, Minigames::MinigameStd, {10, 0, 0}, {0.1f, 1, 0.1f});   // 1 x 1
    t->Frames(1);
    // The total is the sum of the floor areas, 3 + 1 = 4, so a draw over it should hit the first
    // zone three times out of four.
    EXPECT_FLOAT_EQ(zones->randMax[1], 4);
    // The zones are centred at x = -10 and x = 10 and reach at most 1.5 to either side, so the
    // sign of x tells which one was chosen.
    int first = 0;
    const int throws = 4000;
    for (int i = 0; i < throws; ++i)
        first += zones->GetDropPosition(Minigames::MinigameStd).x < 0 ? 1 : 0;
    // The share has a standard deviation of sqrt(0.75 * 0.25 / 4000), about 0.007. A tolerance of
    // 0.03 therefore leaves ample room for chance, while an even split of 0.5 still fails.
    EXPECT_NEAR(first / static_cast<double>(throws), 0.75, 0.03);
}

TEST_F(RoomItems, TurnedZoneKeepsItsPointsInsideIt) {
    // Unturned, this scale gives a floor of 10 by 5, reaching 5 along x and 2.5 along z from the
    // centre. Points picked without regard to the yaw would break the limit on x below.
    Marker(0, Minigames::MinigameWash, {2, 0.5f, 3}, {1, 1, 0.5f}, 90);
    t->Frames(1);
    float maxX = 0, maxZ = 0;
    for (int i = 0; i < 600; ++i) {
        const engine::Vec3 p = zones->GetDropPosition(Minigames::MinigameWash, 0);
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        maxX = std::max(maxX, std::abs(p.x - 2));
        maxZ = std::max(maxZ, std::abs(p.z - 3));
    }
    // Turned a quarter: the short side (2.5 each way) lies along x, the long one along z.
    EXPECT_LE(maxX, 2.5f + 1e-4f);
    // The lower bounds make sure the points spread nearly to the edges; a zone that returned only
    // its centre would pass the upper bounds alone.
    EXPECT_GT(maxX, 2.2f);
    EXPECT_LE(maxZ, 5.0f + 1e-4f);
    EXPECT_GT(maxZ, 4.5f);
}

TEST_F(RoomItems, ZoneIndicesClampAndGapsLandAtTheDog) {
    engine::ScopedLogCapture log;
    // Indices 0 and 2 leave a gap at 1. Each of these two zones is 0.1 wide, so a point lies at
    // most 0.05 from its centre, within the tolerance of 0.06.
    Marker(0, Minigames::MinigameStd, {-3, 0, 0}, {0.01f, 1, 0.01f});
    Marker(2, Minigames::MinigameStd, {3, 0, 0}, {0.01f, 1, 0.01f});
    Marker(-1, Minigames::MinigameStd, {9, 9, 9}, {1, 1, 1});
    // This object's position is the fallback when a lookup finds no zone.
    t->world().CreateObject("dog").transform().SetPosition({-1.5f, 0, 0.5f});
    t->Frames(1);
    EXPECT_TRUE(log.Contains("AddDropZone: _index < 0", engine::LogLevel::Error));
    EXPECT_NEAR(zones->GetDropPosition(Minigames::MinigameStd, 7).x, 3, 0.06f);  // the last
    EXPECT_NEAR(zones->GetDropPosition(Minigames::MinigameStd, 0).x, -3, 0.06f);
    const engine::Vec3 dog{-1.5f, 0, 0.5f};
    EXPECT_EQ(zones->GetDropPosition(Minigames::MinigameStd, 1), dog);  // the gap
    EXPECT_EQ(zones->GetDropPosition(Minigames::MinigameDisco), dog);   // no zones
    EXPECT_EQ(zones->GetDropPosition(Minigames::MinigameDisco, 3), dog);
    // Three lookups fall back to the dog, one for the gap and two in MinigameDisco, yet only two
    // messages are expected.
    int reports = 0;
    for (const engine::LogLine& line : log.Lines())
        reports += line.text.find("GetDropPosition: no DropZone found!") != std::string::npos;
    EXPECT_EQ(reports, 2);  // once per room
}

TEST_F(RoomItems, SceneLoadedAgainKeepsItsZonesQuietlyButAClashIsReported) {
    engine::ScopedLogCapture log;
    t->world().SetCurrentScene(1);
    Marker(0, Minigames::MinigameStd, {-3, 0, 0}, {0.01f, 1, 0.01f});
    t->Frames(1);
    // The same scene again, a few frames later: its marker comes back on its index.
    Marker(0, Minigames::MinigameStd, {9, 9, 9}, {1, 1, 1});
    t->Frames(1);
    // The repeated marker changes nothing: the zone stays at x = -3 and the area stays 0.1 * 0.1 =
    // 0.01. Taking the second marker in would have added 10 * 10 = 100.
    EXPECT_FALSE(log.Contains("AddDropZone"));
    EXPECT_NEAR(zones->GetDropPosition(Minigames::MinigameStd, 0).x, -3, 0.06f);
    EXPECT_FLOAT_EQ(zones->randMax[1], 0.01f);

    // Two markers of one load on one index, and another scene's marker on a taken index.
    Marker(1, Minigames::MinigameStd, {3, 0, 0}, {0.01f, 1, 0.01f});
    // Both markers arrive in the same frame, which separates this clash from the quiet reload
    // above, where a frame lay between them.
    Marker(1, Minigames::MinigameStd, {5, 0, 0}, {1, 1, 1});
    t->Frames(1);
    t->world().SetCurrentScene(2);
    Marker(0, Minigames::MinigameStd, {7, 0, 0}, {1, 1, 1});
    t->Frames(1);
    int clashes = 0;
    for (const engine::LogLine& line : log.Lines())
        clashes += line.level == engine::LogLevel::Error &&
                   line.text.find("AddDropZone: _index allready used") != std::string::npos;
    EXPECT_EQ(clashes, 2);
    // The marker that came first keeps the index; the one at x = 5 is turned away.
    EXPECT_NEAR(zones->GetDropPosition(Minigames::MinigameStd, 1).x, 3, 0.06f);
}

TEST_F(RoomItems, ThrownItemArcsToTwiceItsStartHeightAndLands) {
    Marker(0, Minigames::MinigameStd, {1, 0, 2}, {0.01f, 1, 0.01f});
    t->Frames(1);
    ItemSprite* item = flying->DropItem("food_1", {"textures/items/food_bone.png"}, {0, 1.5f, 0},
                                        Minigames::MinigameStd);
    ASSERT_NE(item, nullptr);
    // The start height of 1.5 sets the peak at 2 * 1.5 = 3, reached halfway through the flight.
    EXPECT_FLOAT_EQ(item->flyHeight, 1.5f);
    EXPECT_FLOAT_EQ(item->zenith, 3);
    EXPECT_FLOAT_EQ(item->ArcHeight(0.5f), 3);
    float top = 0;
    // The height is sampled once a frame, so the highest sample can miss the true peak slightly;
    // hence the tolerance of 0.01.
    for (int frame = 0; frame < 90; ++frame) {
        t->Frames(1);
        top = std::max(top, item->transform().position().y);
    }
    EXPECT_NEAR(top, 3, 0.01f);
    EXPECT_TRUE(item->landed());
    const engine::Vec3 at = item->transform().position();
    EXPECT_NEAR(at.x, 1, 0.06f);
    EXPECT_NEAR(at.y, 0, 1e-4f);
    EXPECT_NEAR(at.z, 2, 0.06f);
    EXPECT_TRUE(item->object().keepOnLoad());
}

TEST_F(RoomItems, RoomItemsShowInTheirScenes) {
    ItemSprite* room = flying->DropItem("food_1", {}, {0, 1, 0}, Minigames::MinigameStd);
    ItemSprite* find = flying->DropItemGarden("food_2", {}, {0, 0, 0});
    ASSERT_TRUE(room && find);
    const struct {
        Minigames active;
        bool roomShown;
        bool findShown;
    } cases[] = {{Minigames::MinigameWash, true, false},
                 {Minigames::MinigameGarden, false, true},
                 {Minigames::MinigameSleep, false, false},
                 {Minigames::MinigameStd, true, false}};
    // The same two items go through the cases in order, so the last one also proves that a room
    // item hidden by the garden and by MinigameSleep comes back.
    for (const auto& c : cases) {
        // No frame runs before the checks, so the items have to be switched while the minigame
        // starts.
        StartMinigame(c.active);
        EXPECT_EQ(room->object().activeSelf(), c.roomShown) << MinigameName(c.active);
        EXPECT_EQ(find->object().activeSelf(), c.findShown) << MinigameName(c.active);
    }
}

TEST_F(RoomItems, GardenFindGrowsInHalfASecond) {
    StartMinigame(Minigames::MinigameGarden);
    ItemSprite* find = flying->DropItemGarden("food_2", {}, {1, 0, 1});
    ASSERT_NE(find, nullptr);
    // 15 frames are a quarter of a second, half of the growth: 1.01 * 0.5 = 0.505. The tolerance
    // covers about one frame.
    t->Frames(15);
    EXPECT_NEAR(find->transform().localScale().x, 1.01f * 0.5f, 0.03f);
    // After 35 frames, about 0.58 seconds, growth is over and the scale must rest at exactly 1.01
    // instead of overshooting.
    t->Frames(20);
    EXPECT_FLOAT_EQ(find->transform().localScale().x, 1.01f);
    EXPECT_EQ(find->transform().position(), (engine::Vec3{1, 0, 1}));
}

TEST_F(RoomItems, TappedItemFliesIntoThePanelAndTheInventory) {
    LivingRoomSeenByACamera();
    ItemSprite* item = flying->DropItem("toy_ball", {"textures/items/toy_ball.png"}, {0, 1, 0},
                                        Minigames::MinigameStd);
    ASSERT_NE(item, nullptr);
    t->Frames(90);
    ASSERT_TRUE(item->landed());
    const engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    const auto* picture = item->object().GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(picture, nullptr);
    // The picture takes its size in the room from the item's texture.
    ASSERT_NE(picture->texture, nullptr);
    TapAt(picture->transform().position());
    // The tap moves the item from the flying list to collectedItems, where it stays during its
    // flight to the panel. The count is checked only after that list has emptied.
    EXPECT_TRUE(flying->itemSprites().empty());
    ASSERT_EQ(inventory->collectedItems.size(), 1u);
    EXPECT_EQ(inventory->collectedItems[0].data, Item("toy_ball"));
    // The limit of 200 frames makes an item that never arrives fail the count below instead of
    // hanging the test.
    for (int frame = 0; frame < 200 && !inventory->collectedItems.empty(); ++frame)
        t->Frames(1);
    EXPECT_EQ(CountOf("toy_ball"), 1);
    EXPECT_EQ(items->GetSaveData().find("toy_ball|1|") != std::string::npos, true);
}

// The count of an item in the savegame's Items line; -1 without an entry.
int SavedCount(const Items& items, const std::string& id) {
    // For food_1 in a line holding "|food_1|3|" the number starts id.size() + 2 = 8 characters
    // after the match, and stoi stops at the next bar. The leading bar keeps an id from matching
    // the end of a longer one.
    const std::string line = items.GetSaveData();
    const std::size_t at = line.find("|" + id + "|");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + id.size() + 2));
}

TEST_F(RoomItems, AnItemLyingInTheRoomOrFlyingToThePanelIsSavedAsOwnedOnce) {
    LivingRoomSeenByACamera();
    // Counts are compared with this starting value, so the test holds whatever stock the fixture
    // begins with.
    const int owned = CountOf("food_1");
    ItemSprite* item = flying->DropItem("food_1", {"textures/items/food_bone.png"}, {0, 1, 0},
                                        Minigames::MinigameStd);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(SavedCount(*items, "food_1"), owned + 1) << "thrown, still in the air";
    t->Frames(90);
    ASSERT_TRUE(item->landed());
    EXPECT_EQ(SavedCount(*items, "food_1"), owned + 1) << "lying in the room";
    // The savegame already includes the item while the live count does not, so saving before the
    // pickup loses nothing.
    EXPECT_EQ(CountOf("food_1"), owned);

    const auto* picture = item->object().GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(picture, nullptr);
    TapAt(picture->transform().position());
    ASSERT_EQ(inventory->collectedItems.size(), 1u);
    EXPECT_EQ(SavedCount(*items, "food_1"), owned + 1) << "flying to the panel";
    for (int frame = 0; frame < 200 && !inventory->collectedItems.empty(); ++frame)
        t->Frames(1);
    EXPECT_EQ(CountOf("food_1"), owned + 1);
    // On arrival the live count catches up and the saved one must stay put; owned + 2 would mean
    // the item was counted both as collected and as owned.
    EXPECT_EQ(SavedCount(*items, "food_1"), owned + 1) << "arrived";
}

TEST_F(RoomItems, XPStarRisesFromTheMiddleAndFadesOut) {
    engine::GuiStyle star;
    star.fixedWidth = 64;
    star.fixedHeight = 64;
    FlyingXP& xp = FlyingXP::Create(t->world());
    xp.Setup(15, {5, 5}, -120, 1, star);
    EXPECT_EQ(xp.text, "15");
    const engine::Rect start = xp.CurrentRect();
    // The star is centred by its own width of 64, and neither expected coordinate depends on the
    // {5, 5} given to Setup.
    EXPECT_FLOAT_EQ(start.x, (GuiScaling::scaledWidth() - 64) * 0.5f);
    EXPECT_FLOAT_EQ(start.y, GuiScaling::scaledHeight() * 0.3f);
    xp.counter = 0.75f;
    // The shift is the speed times the elapsed time: -120 * 0.75 = -90, which is upwards.
    EXPECT_FLOAT_EQ(xp.CurrentRect().y, start.y - 90);
    // The star is opaque at a quarter of its second and half faded at three quarters, which fits a
    // fade over the second half: (1 - 0.75) / 0.5 = 0.5.
    EXPECT_FLOAT_EQ(xp.CurrentAlpha(), 0.5f);
    xp.counter = 0.25f;
    EXPECT_FLOAT_EQ(xp.CurrentAlpha(), 1);
    // The star destroys itself during the frames below, so its end is checked through a handle,
    // which turns false, and not through the reference xp.
    engine::Handle<engine::SceneObject> object = xp.object().handle();
    t->Frames(50);  // 0.25 s + 50 frames passes its second
    EXPECT_FALSE(object);
}

TEST_F(RoomItems, FinishedEffectsRemoveThemselves) {
    auto effect = [&](bool strokeMode, bool playing) {
        engine::SceneObject& o = t->world().CreateObject("effect");
        auto& system = o.AddComponent<engine::ParticleSystem>();
        // Looping keeps a playing system from ending by itself, so only the explicit Stop makes an
        // effect finished.
        system.looping = true;
        if (!playing)
            system.Stop();
        o.AddComponent<ParticleInstanceAutoDestroy>().strokeMode = strokeMode;
        return o.handle();
    };
    auto live = effect(false, true);
    auto stopped = effect(false, false);
    auto strokeLive = effect(true, true);
    auto strokeStopped = effect(true, false);
    auto bare = t->world().CreateObject("bare").handle();
    // Without a particle system there is nothing to wait for, and the object must go as well.
    bare->AddComponent<ParticleInstanceAutoDestroy>();
    t->Frames(2);
    EXPECT_TRUE(live);
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(strokeLive);
    EXPECT_FALSE(strokeStopped);
    EXPECT_FALSE(bare);
}

TEST_F(RoomItems, ToyMakesItsEffectAfterTheDelayAndGoesWithItsAnimation) {
    engine::SceneObject& box = t->world().CreateObject("giftbox");
    engine::SceneObject& lid = t->world().CreateObject("lid", &box);
    auto& toy = lid.AddComponent<Toy>();
    toy.particleEffect.path = "templates/items/drop_zone_marker.json";  // any template
    toy.particelDelay = 0.5f;
    auto boxHandle = box.handle();
    // 20 frames are about 0.33 seconds, short of the delay of 0.5; the next 20 bring it to about
    // 0.67.
    t->Frames(20);
    EXPECT_FALSE(toy.particleInstantiated);
    t->Frames(20);
    EXPECT_TRUE(toy.particleInstantiated);
    EXPECT_NE(t->world().Find("DropZoneMarker"), nullptr);
    toy.animationName = "open";
    toy.checkAnimation = true;
    toy.giftBox = true;
    // The toy sits on the lid, but with giftBox set its parent must go too. After these frames toy
    // may no longer be used, so the check goes through the box's handle.
    t->Frames(2);  // no such animation plays: the box goes
    EXPECT_FALSE(boxHandle);
}

}  // namespace
}  // namespace game
