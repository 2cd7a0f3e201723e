/*
 * Runs whole engine frames without a screen and reads back what was to be drawn. The fixture owns
 * a test engine and one camera at (0, 1, -10); a test adds objects, calls Frame and inspects the
 * packet the headless video backend kept, camera by camera. For a picture taken with
 * RenderToTexture, the view kept by the offscreen renderer is read instead.
 */
#include <gtest/gtest.h>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessOffscreenRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// A draw source of another kind: one skinned triangle with a two-joint palette.
class SkinnedProbe : public Component, public DrawSource {
    ENGINE_COMPONENT(SkinnedProbe)
  public:
    void AppendDrawItems(const DrawContext&, std::vector<DrawItem>& out) const override {
        // Built anew on each call; the shared pointer in the item keeps the mesh alive after this
        // returns.
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh->joints = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
        mesh->weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
        mesh->indices = {0, 1, 2};
        DrawItem& item = out.emplace_back();
        item.mesh = mesh;
        item.skinPalette.assign(70, Mat4(1.0f));  // more than a palette may hold
    }
};

struct FramePacketTest : ::testing::Test {
    FramePacketTest() {
        t.engine().Service<RenderService>();
        camera = &AddCamera("main", {0, 1, -10});
    }
    Camera& AddCamera(const char* name, Vec3 at) {
        SceneObject& o = t.world().CreateObject(name);
        o.transform().SetPosition(at);
        return o.AddComponent<Camera>();
    }
    // The cast holds only because the test engine runs on the headless backend. The packet belongs
    // to that backend, so ask again after changing the scene.
    const FramePacket& Frame() {
        t.Frames(1);
        return static_cast<HeadlessVideo&>(t.engine().video()).lastFrame();
    }
    testing_support::TestEngine t;
    // Owned by its scene object; this only points at it.
    Camera* camera = nullptr;
};

TEST_F(FramePacketTest, TheHeadlessBackendRecordsWhatEachCameraDraws) {
    SceneObject& box = t.world().CreateObject("box");
    box.AddComponent<MeshRenderer>();
    box.AddComponent<SkinnedProbe>();
    const FramePacket& frame = Frame();
    EXPECT_EQ(frame.width, 1280);
    ASSERT_EQ(frame.cameras.size(), 1u);
    const CameraView& view = frame.cameras[0];
    EXPECT_EQ(view.viewportWidth, 1280);
    EXPECT_EQ(view.viewportHeight, 720);
    ASSERT_EQ(view.items.size(), 2u);
    // The box gives one item from each component, and only the probe's has a palette, so it is
    // found without relying on their order.
    const auto skinned = std::find_if(view.items.begin(), view.items.end(),
                                      [](const DrawItem& i) { return !i.skinPalette.empty(); });
    ASSERT_NE(skinned, view.items.end());
    EXPECT_EQ(skinned->skinPalette.size(), kMaxSkinJoints) << "the palette is held to 64 joints";
    // Depth runs along the view direction: from z -10 to 0 is 10. Straight-line distance would
    // count the camera's height too and give about 10.05.
    EXPECT_NEAR(skinned->depth, 10, 1e-4f);
}

TEST_F(FramePacketTest, AProjectorLaysASoftRoundShadowOnTheGroundBelowIt) {
    SceneObject& shadow = t.world().CreateObject("shadow");
    shadow.transform().SetPosition({2, 3, 1});
    shadow.transform().SetRotation(QuatFromEuler({90, 0, 0}));  // looking straight down
    auto& projector = shadow.AddComponent<Projector>();
    projector.orthographic = true;
    // Half the height, so the shadow is 1 unit across, which the length of the matrix's first
    // column shows below.
    projector.orthographicSize = 0.5f;
    const FramePacket& frame = Frame();
    ASSERT_EQ(frame.cameras[0].items.size(), 1u);
    const DrawItem& item = frame.cameras[0].items[0];
    // Column 3 is the translation. The test makes no ground object, so the ground here is the
    // height 0.
    const Vec3 centre = Vec3(item.localToWorld[3]);
    EXPECT_NEAR(centre.x, 2, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 0.02f) << "on the ground, a hair above it";
    EXPECT_NEAR(centre.z, 1, 1e-4f);
    EXPECT_NEAR(glm::length(Vec3(item.localToWorld[0])), 1.0f, 1e-4f) << "as wide as the projector";
    EXPECT_EQ(item.material.alpha, SurfaceAlpha::Blend);
    EXPECT_FALSE(item.material.depthWrite);
    ASSERT_TRUE(item.material.baseTexture);
    const Texture& soft = *item.material.baseTexture;
    // The low byte acts as coverage: near 255 is fully dark, 0 leaves the ground as it is.
    EXPECT_GT(soft.PixelAt(32, 32) & 0xFF, 240u) << "dark in the middle";
    EXPECT_EQ(soft.PixelAt(0, 0) & 0xFF, 0u) << "nothing at the rim";
}

TEST_F(FramePacketTest, AnOrthographicCameraMapsUnitsLinearly) {
    camera->orthographic = true;
    camera->orthographicSize = 2;  // 4 units tall over 720 pixels
    camera->transform().SetPosition({0, 0, -5});
    // 720 pixels / 4 units = 180 pixels a unit, counted from the screen's middle at (640, 360).
    const Vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
    const Vec3 corner = camera->WorldToScreenPoint({1, 1, 7});
    EXPECT_NEAR(centre.x, 640, 1e-3f);
    EXPECT_NEAR(centre.y, 360, 1e-3f);
    EXPECT_NEAR(corner.x - centre.x, 180, 1e-3f) << "no perspective: depth changes nothing";
    EXPECT_NEAR(corner.y - centre.y, 180, 1e-3f);
    // The way back: (820 - 640) / 180 = 1 and (540 - 360) / 180 = 1.
    const Ray ray = camera->ScreenPointToRay({820, 540});
    EXPECT_NEAR(ray.direction.z, 1, 1e-5f);
    EXPECT_NEAR(ray.origin.x, 1, 1e-4f);
    EXPECT_NEAR(ray.origin.y, 1, 1e-4f);
}

TEST_F(FramePacketTest, ACameraCanvasIsDrawnByItsCameraAndInItsPictures) {
    Camera& other = AddCamera("other", {0, 0, 0});
    // The checks below take main as cameras[0] and this one as cameras[1]; the depth gives it the
    // later place.
    other.depth = 1;
    SceneObject& canvasObject = t.world().CreateObject("photoCanvas");
    canvasObject.SetLayer(5);
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas.worldCamera.target = camera->object().handle();
    SceneObject& frameImage = t.world().CreateObject("frameImage", &canvasObject);
    auto& rect = frameImage.AddComponent<RectTransform>();
    // Anchors and pivot share the bottom left corner. With the two anchors together, sizeDelta is
    // the whole size, so the image does not stretch with the canvas.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {100, 50};
    frameImage.AddComponent<Image>();

    camera->cullingMask = ~LayerBit(5);
    EXPECT_TRUE(Frame().cameras[0].canvases.empty()) << "not while the UI layer is left out";
    camera->cullingMask = kEverythingMask;
    const FramePacket& frame = Frame();
    ASSERT_EQ(frame.cameras.size(), 2u);
    ASSERT_EQ(frame.cameras[0].canvases.size(), 1u);
    EXPECT_TRUE(frame.cameras[1].canvases.empty()) << "another camera does not draw it";
    EXPECT_EQ(frame.overlay->Find("frameImage"), nullptr) << "not drawn over the screen";
    EXPECT_NE(frame.cameras[0].canvases[0].list.Find("frameImage"), nullptr);

    // The picture has its own size, so the canvas has to be laid out for 400 x 200 and not for the
    // 1280 x 720 screen. The image's top row is then 200 - 50 = 150.
    TexturePtr photo = camera->RenderToTexture(400, 200);
    ASSERT_TRUE(photo);
    auto& offscreen =
        static_cast<HeadlessOffscreenRenderer&>(t.engine().Service<RenderService>().offscreen());
    ASSERT_EQ(offscreen.lastView().canvases.size(), 1u);
    const UiDrawCommand* image = offscreen.lastView().canvases[0].list.Find("frameImage");
    ASSERT_NE(image, nullptr);
    // Laid out over the picture: 100 x 50 at its bottom left, rows counted from its top.
    EXPECT_EQ(image->rect, (Rect{0, 150, 100, 50}));
}

}  // namespace
