#include <gtest/gtest.h>

#include "camera/CameraControl.h"
#include "parents/CalmMode.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "support/TestSupport.h"

namespace {

// Calm mode slows the camera's moves, and gives the authored speed back when it ends.
TEST(CalmMode, SlowsTheCameraAndGivesItsSpeedBack) {
    testing_support::TestEngine t;
    auto& camera = t.world().CreateObject("MainCamera").AddComponent<game::CameraControl>();
    camera.fadeSpeed = 0.8f;
    t.Frames(1);
    game::CalmMode calm;
    calm.Apply(false, 1, 1);
    EXPECT_FLOAT_EQ(camera.fadeSpeed, 0.8f);
    calm.Apply(true, 1, 1);
    calm.Apply(true, 1, 1);
    EXPECT_FLOAT_EQ(camera.fadeSpeed, 0.8f * game::CalmMode::kCameraSlowdown);
    calm.Apply(false, 1, 1);
    EXPECT_FLOAT_EQ(camera.fadeSpeed, 0.8f);
}

}  // namespace
