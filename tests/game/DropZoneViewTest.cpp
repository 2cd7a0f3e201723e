#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "items/DropZone.h"
#include "items/DropZoneInfo.h"
#include "items/Inventory.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "support/TestSupport.h"

namespace {

// A room whose camera stays where it is put: the scene, the camera placement its minigame starts
// at, and the minigame whose zones it holds.
struct RoomView {
    const char* scene;
    const char* camera;
    game::Minigames minigame;
};

class DropZoneView : public ::testing::TestWithParam<RoomView> {};

// Every point a room item can land on, with the item standing on it, is on the screen of the
// shipped 1280 x 720 window and clear of the inventory panel, so that a thrown item can be seen
// and tapped.
TEST_P(DropZoneView, ThrownItemsLandWhereTheRoomsCameraSeesThemBesideThePanel) {
    engine::EngineConfig config;
    config.width = 1280;
    config.height = 720;
    testing_support::TestEngine t(config);
    app::RegisterComponents(t.engine().components());
    engine::SceneManager& scenes = t.engine().scenes();
    ASSERT_TRUE(scenes.LoadBuildList());
    const int index = scenes.IndexOf(GetParam().scene);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(scenes.LoadSceneNow(index));

    engine::Camera* camera = engine::Camera::main(t.world());
    ASSERT_NE(camera, nullptr);
    const engine::SceneObject* placement = t.world().Find(GetParam().camera);
    ASSERT_NE(placement, nullptr);
    camera->transform().SetPosition(placement->transform().position());
    camera->transform().SetRotation(placement->transform().rotation());
    const game::Inventory* inventory = game::Inventory::instance();
    ASSERT_NE(inventory, nullptr);
    // The shown panel with its tab strip above it, in window pixels.
    const engine::Rect shown = inventory->inventoryPos.GetRectTarget();
    const float scale = inventory->PanelScale();
    const float panelTop = (shown.y + inventory->offsetTab.y) * scale;
    const float panelLeft = shown.x * scale;
    const float panelRight = shown.xMax() * scale;

    int zones = 0;
    for (const game::DropZone* zone : t.world().FindObjectsOfType<game::DropZone>(true)) {
        if (zone->minigame != GetParam().minigame)
            continue;
        ++zones;
        const game::DropZoneInfo info =
            game::DropZoneInfo::FromMarker(zone->transform(), zone->minigame);
        for (float sx : {-0.5f, 0.5f})
            for (float sz : {-0.5f, 0.5f})
                for (float height : {0.0f, 0.2f}) {
                    const engine::Vec3 corner =
                        info.position + engine::Vec3{sx * info.size.x, height, sz * info.size.z};
                    const engine::Vec3 screen = camera->WorldToScreenPoint(corner);
                    // Window pixels, origin top left.
                    const float x = screen.x;
                    const float y = 720.0f - screen.y;
                    const std::string where = std::string(zone->object().name()) + " at (" +
                                              std::to_string(x) + ", " + std::to_string(y) + ")";
                    EXPECT_GT(screen.z, 0) << where;
                    EXPECT_TRUE(x >= 0 && x <= 1280 && y >= 0 && y <= 720) << where;
                    EXPECT_TRUE(y < panelTop || x < panelLeft || x > panelRight) << where;
                }
    }
    EXPECT_GE(zones, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, DropZoneView,
    ::testing::Values(RoomView{"room", "CameraPositionStd", game::Minigames::MinigameStd},
                      RoomView{"room", "CameraPositionStroke", game::Minigames::MinigameStroke},
                      RoomView{"bath", "CameraPositionWash", game::Minigames::MinigameWash},
                      RoomView{"disco", "CameraPositionDisco", game::Minigames::MinigameDisco},
                      RoomView{"trampoline", "CameraPositionTrampolin",
                               game::Minigames::MinigameTrampolin},
                      RoomView{"photo", "CameraPositionDress", game::Minigames::MinigameDress}),
    [](const ::testing::TestParamInfo<RoomView>& info) {
        return std::string(info.param.scene) + "_" + info.param.camera;
    });

}  // namespace
