/*
 * Checks a camera's arithmetic, how the main camera is chosen and where a render ends up, on an
 * engine with an 800 x 600 screen. MakeCamera puts each camera on its own object in the fixture's
 * world, and the tests then change its public fields, which take effect in later calls without a
 * separate update. Pictures are checked by their clear colour, so no scene content is needed.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessOffscreenRenderer.h"
#include "platform/render/RenderService.h"
#include "support/TestSupport.h"

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

namespace {

struct CameraFixture : ::testing::Test {
    CameraFixture() : t(Config()) {}
    // Static because it runs in the initialiser list, where it supplies the argument for building
    // t.
    static engine::EngineConfig Config() {
        engine::EngineConfig c;
        c.width = 800;
        c.height = 600;
        return c;
    }
    // The world owns the object, so the reference is good only while that object lives. The
    // default tag makes the camera a candidate for Camera::main.
    Camera& MakeCamera(Vec3 position, Vec3 euler, std::string tag = "MainCamera") {
        auto& o = t.world().CreateObject("cam");
        o.SetTag(std::move(tag));
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        return o.AddComponent<Camera>();
    }
    testing_support::TestEngine t;
};

}  // namespace

TEST_F(CameraFixture, ProjectsTheCentreAheadToTheMiddleOfTheScreen) {
    Camera& cam = MakeCamera({1, 2, 3}, {0, 0, 0});
    // The point is 10 units straight ahead along +z, so it lands at half of 800 and half of 600,
    // with the distance ahead in z.
    const Vec3 p = cam.WorldToScreenPoint({1, 2, 13});
    EXPECT_NEAR(p.x, 400, 1e-3f);
    EXPECT_NEAR(p.y, 300, 1e-3f);
    EXPECT_NEAR(p.z, 10, 1e-4f);
    // Right and up in the world are right and up on the screen (origin bottom left).
    const Vec3 q = cam.WorldToScreenPoint({2, 3, 13});
    EXPECT_GT(q.x, 400);
    EXPECT_GT(q.y, 300);
    EXPECT_NEAR(cam.aspect(), 800.0f / 600.0f, 1e-6f);
}

TEST_F(CameraFixture, WorldToScreenToRayRoundTrip) {
    Camera& cam = MakeCamera({0.5f, 3, -4}, {25, -30, 5});
    cam.fieldOfView = 50;
    const Vec3 points[] = {{0, 0, 0}, {-2, 1, 3}, {1.5f, 0.2f, 1}};
    for (const Vec3 world : points) {
        const Vec3 screen = cam.WorldToScreenPoint(world);
        // The ray runs forward from the camera, so the checks below make sense only for points in
        // front of it.
        ASSERT_GT(screen.z, 0);
        const engine::Ray ray = cam.ScreenPointToRay(Vec2(screen.x, screen.y));
        // The world point lies on the ray.
        const Vec3 toPoint = world - ray.origin;
        // With a unit direction, the dot product is the distance along the ray to the spot nearest
        // the point. If that spot is the point itself, the ray passes through it.
        const float along = glm::dot(toPoint, ray.direction);
        EXPECT_NEAR(glm::length(ray.GetPoint(along) - world), 0, 1e-3f);
        // And back again through the viewport at that depth.
        const Vec3 back = cam.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::length(back - world), 0, 1e-3f);
    }
}

TEST_F(CameraFixture, ASubRectangleAndAnAspectOverride) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    // The right half and lower half of the screen: x from 400 to 800 and y from 0 to 300, so the
    // centre is at 600, 150.
    cam.rect = {0.5f, 0, 0.5f, 0.5f};
    const Vec3 centre = cam.WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(centre.x, 600, 1e-3f);
    EXPECT_NEAR(centre.y, 150, 1e-3f);
    cam.SetAspect(1.25f);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.25f);
    engine::LogCapture log;
    engine::ScopedLogSink sink(log);
    // A zero aspect is refused with a warning and the earlier override stays in force.
    cam.SetAspect(0);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.25f);
    EXPECT_TRUE(log.Contains("aspect", engine::LogLevel::Warning));
    // Without the override the aspect comes from the camera's own 400 x 300 rectangle, not from
    // the whole screen.
    cam.ResetAspect();
    EXPECT_FLOAT_EQ(cam.aspect(), 400.0f / 300.0f);
}

TEST_F(CameraFixture, MainIsTheEnabledCameraOnAnActiveTaggedObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    Camera& disabled = MakeCamera({0, 0, 0}, {0, 0, 0});
    disabled.SetEnabled(false);
    // Neither camera qualifies: one has the wrong tag and the other is switched off.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& inactive = MakeCamera({0, 0, 0}, {0, 0, 0});
    inactive.object().SetActive(false);
    Camera& real = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(t.world()), &real);
    // The camera created first gets the higher depth, so the list can come out right only by
    // sorting on depth, lowest first. The disabled and inactive cameras are left out of it.
    other.depth = 5;
    real.depth = -1;
    const auto all = Camera::allCameras(t.world());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &real);
    EXPECT_EQ(all[1], &other);
}

TEST_F(CameraFixture, RendersIntoAPictureOfTheAskedSizeInItsClearColour) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam.clearColor = {1, 0.5f, 0, 0.2f};
    cam.SetAspect(1.25f);
    const engine::TexturePtr picture = cam.RenderToTexture(300, 240, "photo");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 300);
    EXPECT_EQ(picture->height(), 240);
    EXPECT_EQ(picture->name(), "photo");
    // Red is 1 and becomes FF, green 0.5 * 255 = 127.5 rounds up to 80 in hex, and alpha is
    // written as FF although the clear colour asks for 0.2. Two opposite corners stand for the
    // whole picture.
    EXPECT_EQ(picture->PixelAt(0, 0), 0xFF8000FFu);
    EXPECT_EQ(picture->PixelAt(299, 239), 0xFF8000FFu);
    // Rendering to a picture must leave no trace on the camera: no target remains set and the
    // aspect override is kept.
    EXPECT_EQ(cam.targetTexture(), nullptr);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.25f);

    engine::LogCapture log;
    engine::ScopedLogSink sink(log);
    EXPECT_EQ(cam.RenderToTexture(0, 10), nullptr);
    EXPECT_EQ(cam.RenderToTexture(100000, 10), nullptr);
    // One error for the empty size and one for the oversized one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(CameraFixture, RenderOnceGoesToItsTargetOrToTheScreen) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    auto& service = t.engine().Service<engine::RenderService>();
    // Without a target, Render only queues the camera for the screen; the next frame uses up the
    // request.
    ASSERT_TRUE(cam.Render());
    ASSERT_EQ(service.screenRenderRequests().size(), 1u);
    EXPECT_EQ(service.screenRenderRequests()[0], &cam);
    t.Frames(1);
    EXPECT_TRUE(service.screenRenderRequests().empty());

    auto target = std::make_shared<engine::Texture>("target", 4, 2);
    cam.SetTargetTexture(target);
    EXPECT_EQ(cam.targetWidth(), 4);
    cam.clearColor = engine::Color::Black();
    ASSERT_TRUE(cam.Render());
    // Read straight after Render with no frame run between, so drawing into a target is immediate
    // and nothing is queued.
    EXPECT_EQ(target->PixelAt(3, 1), 0x000000FFu);
    EXPECT_TRUE(service.screenRenderRequests().empty());
}
