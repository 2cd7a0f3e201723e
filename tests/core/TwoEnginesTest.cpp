#include <gtest/gtest.h>

#include <memory>

#include "camera/CameraControl.h"
#include "core/Map.h"
#include "core/MinigameSwitcher.h"
#include "core/PlayTime.h"
#include "items/Items.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// Each engine has its own managers and run state: a second engine in the same process starts
// from nothing, and the first one's are still its own.
TEST(TwoEngines, ShareNoGameState) {
    auto a = std::make_unique<testing_support::TestEngine>();
    Map& mapA = a->world().CreateObject("map").AddComponent<Map>();
    Items& itemsA = a->world().CreateObject("items").AddComponent<Items>();
    CameraControl& cameraA = a->world().CreateObject("camera").AddComponent<CameraControl>();
    a->Frames(1);
    a->engine().Service<PlayTime>().Set(42);
    a->engine().Service<MinigameSwitcher>().SetMinigameID(Minigames::MinigameDisco);
    ASSERT_EQ(Map::instance(), &mapA);

    auto b = std::make_unique<testing_support::TestEngine>();  // the current engine now
    EXPECT_EQ(Map::instance(), nullptr);
    EXPECT_EQ(Items::instance(), nullptr);
    EXPECT_EQ(CameraControl::instance(), nullptr);
    EXPECT_EQ(b->engine().Service<PlayTime>().seconds(), 0);
    EXPECT_EQ(b->engine().Service<MinigameSwitcher>().minigameID(), Minigames::MinigameCommingSoon);
    Items& itemsB = b->world().CreateObject("items").AddComponent<Items>();
    CameraControl& cameraB = b->world().CreateObject("camera").AddComponent<CameraControl>();
    b->Frames(1);
    EXPECT_EQ(Items::instance(), &itemsB);
    EXPECT_EQ(CameraControl::instance(), &cameraB);
    cameraB.paused = true;
    EXPECT_FALSE(cameraA.paused);
    EXPECT_EQ(engine::SingleInstance<Items>::Of(a->engine()).get(), &itemsA);
    EXPECT_EQ(engine::SingleInstance<Map>::Of(a->engine()).get(), &mapA);
    EXPECT_EQ(a->engine().Service<PlayTime>().seconds(), 42);

    b.reset();  // the first engine is current again, with its own managers
    EXPECT_EQ(Items::instance(), &itemsA);
    EXPECT_EQ(CameraControl::instance(), &cameraA);
}

}  // namespace
}  // namespace game
