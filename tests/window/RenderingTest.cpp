// What the window draws, read back as pixels: skinning, shadows, orthographic cameras, camera
// canvases in photos and rotated canvas elements. Each test runs in this executable on a virtual
// display (it starts itself again under xvfb-run when there is no display).
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/image/TextureIo.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// The window and the photos share this size, so (160, 120) is the centre of both, and the pixel
// numbers written out in the tests depend on it.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// True when the test ran (and passed or failed) in a child on a virtual display, so the caller
// has nothing more to do; false when this process has a display and the test should run here.
bool RanOnVirtualDisplay() {
    // The variable is set on the child's command line below. It stops the child from starting yet
    // another child and makes it run the test itself.
    if (std::getenv("PUP_RENDERING_TEST_CHILD"))
        return false;
    // Only the tool is looked for, not a display: where xvfb-run is installed, the first process
    // hands its test over even if it could open a window itself.
    if (testing_support::RunCommand("command -v xvfb-run").status != 0)
        return false;  // the test itself skips when it cannot open a window
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The child runs just the test that is current here, so each test gets its own process and
    // display.
    const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    // The number is this process's own id, put in before the shell starts, so the link leads to
    // this test binary; /proc/self would name whichever program opened it. The option -a picks a
    // free display number, which lets several runs go on side by side.
    const auto r = testing_support::RunCommand(
        "PUP_RENDERING_TEST_CHILD=1 xvfb-run -a -s '-screen 0 1280x720x24' /proc/" +
        std::to_string(::getpid()) + "/exe --gtest_filter=" + filter + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    // The exit status is also 0 when the child skips its test or the filter matches nothing.
    // Asking for one passed test turns both into failures.
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
    return true;
}

struct Rgb {
    int r, g, b;
};
Rgb At(const Texture& t, int x, int y) {
    // The pixel comes packed with red in the top byte, then green, then blue; the lowest byte is
    // dropped.
    const std::uint32_t p = t.PixelAt(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>((p >> 8) & 0xFF)};
}
// Each channel is compared on its own, and the tolerance takes up rounding: 0.1 of 255 is 25.5 and
// may be read back as 25 or 26.
bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
// A plain sum from 0 to 765, good only for comparing two pixels of the same picture.
int Brightness(Rgb c) {
    return c.r + c.g + c.b;
}

constexpr Color kSky{0.2f, 0.4f, 0.8f, 1};
// kSky in bytes: 0.2, 0.4 and 0.8 times 255. The two must be changed together, as tests take this
// colour to mean that nothing was drawn.
constexpr Rgb kSkyRgb{51, 102, 204};

// A bar two units tall standing on the origin, in two segments: the lower one bound to joint 0,
// the upper one to joint 1. Drawn flat red.
class SkinnedBar : public Component, public DrawSource {
    ENGINE_COMPONENT(SkinnedBar)
  public:
    // One matrix for each joint; with identity matrices the bar stands as built. Tests change an
    // entry between two photos, which works because the draw item is filled afresh from this list.
    std::vector<Mat4> palette = {Mat4(1.0f), Mat4(1.0f)};
    void AppendDrawItems(const DrawContext&, std::vector<DrawItem>& out) const override {
        auto mesh = std::make_shared<Mesh>();
        // Five rows lie at y = 0, 0.5, 1, 1.5 and 2. Rows 0 to 2 follow joint 0, rows 3 and 4
        // joint 1, so the strip between y = 1 and 1.5 has a joint at either end and stretches when
        // they move apart.
        for (int row = 0; row <= 4; ++row) {
            const float y = static_cast<float>(row) * 0.5f;
            const std::uint8_t joint = row <= 2 ? 0 : 1;
            for (const float x : {-0.2f, 0.2f}) {
                mesh->vertices.push_back({x, y, 0});
                mesh->joints.push_back({joint, 0, 0, 0});
                // Each vertex has room for four joints, but the first carries the full weight, so
                // nothing is blended.
                mesh->weights.push_back({1, 0, 0, 0});
            }
        }
        for (std::uint32_t row = 0; row < 4; ++row) {
            // Vertices come in pairs, left then right, so row r starts at index 2r. For row 1 the
            // triangles are 2, 3, 5 and 2, 5, 4.
            const std::uint32_t a = row * 2;
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
        DrawItem& item = out.emplace_back();
        item.mesh = mesh;
        item.material.baseColor = {1, 0, 0, 1};
        item.material.lit = false;
        item.material.doubleSided = true;
        item.skinPalette = palette;
    }
};

// A unit quad facing the camera, black but glowing with `glow` times `glowPicture`.
class GlowingQuad : public Component, public DrawSource {
    ENGINE_COMPONENT(GlowingQuad)
  public:
    Vec3 glow{1, 1, 1};
    TexturePtr glowPicture;
    void AppendDrawItems(const DrawContext&, std::vector<DrawItem>& out) const override {
        DrawItem& item = out.emplace_back();
        item.mesh = PrimitiveMeshPtr(PrimitiveShape::Quad);
        // With a black, unlit base, whatever colour reaches the picture comes from the glow.
        item.material.baseColor = {0, 0, 0, 1};
        item.material.emissive = glow;
        item.material.emissiveTexture = glowPicture;
        item.material.lit = false;
        item.material.doubleSided = true;
        item.localToWorld = transform().localToWorld();
    }
};

// A unit quad facing the camera showing `picture` unlit.
class PicturedQuad : public Component, public DrawSource {
    ENGINE_COMPONENT(PicturedQuad)
  public:
    TexturePtr picture;
    void AppendDrawItems(const DrawContext&, std::vector<DrawItem>& out) const override {
        DrawItem& item = out.emplace_back();
        item.mesh = PrimitiveMeshPtr(PrimitiveShape::Quad);
        item.material.baseTexture = picture;
        item.material.lit = false;
        item.material.doubleSided = true;
        item.localToWorld = transform().localToWorld();
    }
};

// A red box two units wide round (0, 1, 0), drawn with both sides.
class TwoSidedBox : public Component, public DrawSource {
    ENGINE_COMPONENT(TwoSidedBox)
  public:
    void AppendDrawItems(const DrawContext&, std::vector<DrawItem>& out) const override {
        DrawItem& item = out.emplace_back();
        item.mesh = PrimitiveMeshPtr(PrimitiveShape::Cube);
        item.material.baseColor = {1, 0, 0, 1};
        item.material.lit = false;
        item.material.doubleSided = true;
        // The scale applies first, then the shift, so the box reaches from -1 to 1 in x and z and
        // from 0 to 2 in y. The object's own transform plays no part. The test that places the eye
        // relies on the front face being at z = -1.
        item.localToWorld = glm::scale(glm::translate(Mat4(1.0f), Vec3(0, 1, 0)), Vec3(2));
    }
};

// Opens a real window and gives tests a world, a camera and two ways to read pixels: Photo for a
// camera's own picture, and a window screenshot for what the screen shows. When the test ran in a
// child, SetUp returns before creating anything, so window_ and engine_ are null and each test
// body must begin by checking ranElsewhere_.
class WindowRendering : public ::testing::Test {
  protected:
    void SetUp() override {
        ranElsewhere_ = RanOnVirtualDisplay();
        if (ranElsewhere_)
            return;
        std::string error;
        auto window = SdlWindow::Open({kWidth, kHeight, "rendering test", false, 0}, error);
        // Skipping in SetUp also keeps the test body from running, so no test meets a missing
        // engine.
        if (!window)
            GTEST_SKIP() << "no window: " << error;
        // Taken before the window is moved into the backends. The engine owns it from then on, and
        // this pointer is good only as long as engine_ lives.
        window_ = window.get();
        EngineConfig config;
        config.width = kWidth;
        config.height = kHeight;
        config.saveDir = save_.path();
        EngineBackends backends;
        backends.video = std::move(window);
        engine_ = std::make_unique<Engine>(config, std::move(backends));
        // Gives the render service the means to draw a camera into a texture, which Photo relies
        // on.
        engine_->Service<RenderService>().SetOffscreenRenderer(window_->MakeOffscreenRenderer());
        engine_->Service<CanvasSystem>();
    }

    World& world() { return engine_->world(); }
    // A camera looking along +Z from (0, 1, -10), or straight down from above.
    Camera& AddCamera(bool orthographic, float size = 2, bool topDown = false) {
        SceneObject& o = world().CreateObject("camera");
        if (topDown) {
            o.transform().SetPosition({0, 10, 0});
            o.transform().SetRotation(QuatFromEuler({90, 0, 0}));
        } else {
            o.transform().SetPosition({0, 1, -10});
        }
        auto& camera = o.AddComponent<Camera>();
        camera.orthographic = orthographic;
        // This is half the visible height: size 2 shows 4 units over 240 pixels, 60 pixels a unit,
        // and size 3 shows 6 units at 40 pixels a unit.
        camera.orthographicSize = size;
        camera.clearColor = kSky;
        return camera;
    }
    // The picture's pixel (rows from the top) that shows a world point.
    static std::pair<int, int> PixelOf(const Camera& camera, Vec3 world, int height) {
        // Viewport coordinates run from 0 to 1 with y upwards, while picture rows count from the
        // top, hence 1 - v.y. With the camera at y = 1 and size 2, a point at y = 1.7 has v.y =
        // 0.675 and falls on about row 78.
        const Vec3 v = camera.WorldToViewportPoint(world);
        return {static_cast<int>(v.x * kWidth), static_cast<int>((1 - v.y) * height)};
    }
    TexturePtr Photo(Camera& camera) {
        // A frame is run first, so that the world has taken in what the test has just changed
        // before the camera draws.
        engine_->Step(1.0f / 60.0f);
        return camera.RenderToTexture(kWidth, kHeight);
    }

    // Declared before engine_ and therefore destroyed after it, so the save folder is still there
    // while the engine shuts down.
    testing_support::TempDir save_;
    bool ranElsewhere_ = false;
    SdlWindow* window_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

TEST_F(WindowRendering, ASkinnedBarBendsWhenItsUpperJointTurns) {
    if (ranElsewhere_)
        return;
    Camera& camera = AddCamera(true, 2);
    auto& bar = world().CreateObject("bar").AddComponent<SkinnedBar>();
    // The two points tell the poses apart. Turned about the knee at (0, 1), the top of the bar at
    // (0, 2) ends one unit to the side at height 1, and the strip between rows 3 and 4 then covers
    // 0.5 to 1 unit sideways, which takes in 0.7.
    const Vec3 upright{0, 1.7f, 0};   // on the upper segment while it stands
    const Vec3 bent{-0.7f, 1.0f, 0};  // where it lies once turned a quarter to the left
    auto red = [&](const Texture& photo, Vec3 at) {
        const auto [x, y] = PixelOf(camera, at, kHeight);
        return Near(At(photo, x, y), {255, 0, 0});
    };
    TexturePtr straight = Photo(camera);
    ASSERT_TRUE(straight);
    EXPECT_TRUE(red(*straight, upright));
    EXPECT_FALSE(red(*straight, bent));
    EXPECT_TRUE(red(*straight, {0, 0.5f, 0}));

    // Joint 1 turns 90 degrees about the knee at y = 1.
    bar.palette[1] = glm::translate(Mat4(1.0f), Vec3(0, 1, 0)) *
                     glm::mat4_cast(QuatFromEuler({0, 0, 90})) *
                     glm::translate(Mat4(1.0f), Vec3(0, -1, 0));
    TexturePtr turned = Photo(camera);
    ASSERT_TRUE(turned);
    EXPECT_FALSE(red(*turned, upright));
    // Either side counts, so the check does not depend on which way a positive angle turns.
    EXPECT_TRUE(red(*turned, bent) || red(*turned, {0.7f, 1.0f, 0}))
        << "the upper segment lies across the knee";
    EXPECT_TRUE(red(*turned, {0, 0.5f, 0})) << "the lower segment stays";
}

TEST_F(WindowRendering, AProjectorsShadowLiesOnTheFloorUnderIt) {
    if (ranElsewhere_)
        return;
    // Seen from above at 40 pixels a unit, with the floor's y = 0 plane facing the camera.
    Camera& camera = AddCamera(true, 3, true);
    SceneObject& floor = world().CreateObject("floor");
    floor.AddComponent<MeshRenderer>().shape = PrimitiveShape::Plane;
    SceneObject& shadow = world().CreateObject("shadow");
    shadow.transform().SetPosition({1, 2, 0});
    shadow.transform().SetRotation(QuatFromEuler({90, 0, 0}));
    auto& projector = shadow.AddComponent<Projector>();
    projector.orthographic = true;
    // Half the width of the projection: centred on x = 1 it reaches from 0.4 to 1.6.
    projector.orthographicSize = 0.6f;
    TexturePtr photo = Photo(camera);
    ASSERT_TRUE(photo);
    const auto [ux, uy] = PixelOf(camera, {1, 0, 0}, kHeight);
    const auto [fx, fy] = PixelOf(camera, {-1.5f, 0, 0}, kHeight);
    const Rgb under = At(*photo, ux, uy);
    const Rgb away = At(*photo, fx, fy);
    // The sum of the three channels must differ by more than 60, about 20 a channel, so slight
    // shading differences do not pass for a shadow.
    EXPECT_LT(Brightness(under) + 60, Brightness(away)) << "darker under the projector";
    // Only 0.1 unit, four pixels, past the edge at 1.6, so a shadow drawn too large would be
    // caught.
    const auto [ex, ey] = PixelOf(camera, {1.7f, 0, 0}, kHeight);
    EXPECT_TRUE(Near(At(*photo, ex, ey), away, 12)) << "and round: nothing beyond its radius";
}

TEST_F(WindowRendering, AnOrthographicCameraDrawsAUnitSquareAtKnownPixels) {
    if (ranElsewhere_)
        return;
    Camera& camera = AddCamera(true, 2);  // 4 units over 240 pixels: 60 pixels a unit
    // Lowered from y = 1 so that the square at the origin falls on the middle of the picture.
    camera.transform().SetPosition({0, 0, -10});
    world().CreateObject("square").AddComponent<MeshRenderer>().shape = PrimitiveShape::Quad;
    TexturePtr photo = Photo(camera);
    ASSERT_TRUE(photo);
    // The square covers x 130..190 and y 90..150.
    for (const auto& [x, y] : {std::pair{134, 94}, {186, 94}, {134, 146}, {186, 146}, {160, 120}})
        EXPECT_FALSE(Near(At(*photo, x, y), kSkyRgb)) << x << "," << y;
    // The samples keep four pixels inside the edges and five outside them, so a border pixel more
    // or less does not decide the test.
    for (const auto& [x, y] : {std::pair{125, 120}, {195, 120}, {160, 85}, {160, 155}})
        EXPECT_TRUE(Near(At(*photo, x, y), kSkyRgb)) << x << "," << y;
}

TEST_F(WindowRendering, ACameraCanvasAppearsInThePhotoOfItsCamera) {
    if (ranElsewhere_)
        return;
    Camera& camera = AddCamera(false);
    SceneObject& canvasObject = world().CreateObject("screenshotCanvas");
    // The layer sets the canvas apart from what else the camera draws: leaving out bit 5 of the
    // culling mask hides it and nothing else in this scene.
    canvasObject.SetLayer(5);
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas.worldCamera.target = camera.object().handle();
    SceneObject& badge = world().CreateObject("badge", &canvasObject);
    auto& rect = badge.AddComponent<RectTransform>();
    // Anchors and pivot all lie at the lower left corner, so the badge covers columns 0 to 99 and
    // the lowest 50 rows. Its middle is 25 rows above the bottom edge, hence kHeight - 25 below.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {100, 50};
    badge.AddComponent<Image>().color = {0.1f, 0.8f, 0.2f, 1};

    camera.cullingMask = ~LayerBit(5);
    TexturePtr without = Photo(camera);
    // Nothing but the mask changes between the two photos, so a difference can only come from the
    // canvas.
    camera.cullingMask = kEverythingMask;
    TexturePtr with = Photo(camera);
    ASSERT_TRUE(without && with);
    EXPECT_TRUE(Near(At(*without, 50, kHeight - 25), kSkyRgb));
    EXPECT_TRUE(Near(At(*with, 50, kHeight - 25), {26, 204, 51}));
    EXPECT_TRUE(Near(At(*with, 150, kHeight - 25), kSkyRgb)) << "only where the badge is";
}

TEST_F(WindowRendering, ARotatedCanvasImageIsDrawnTurned) {
    if (ranElsewhere_)
        return;
    AddCamera(false);
    SceneObject& canvasObject = world().CreateObject("hud");
    canvasObject.AddComponent<Canvas>();
    SceneObject& needle = world().CreateObject("needle", &canvasObject);
    auto& rect = needle.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    // Upright it would cover x 150 to 170 and y 40 to 200. Turned about its middle it covers x 80
    // to 240 and y 110 to 130. Points 70 to the side are yellow only when it is turned, and points
    // 60 above and below only when it is not.
    rect.sizeDelta = {20, 160};  // tall and thin
    needle.AddComponent<Image>().color = {1, 1, 0, 1};
    needle.transform().SetLocalRotation(QuatFromEuler({0, 0, 90}));
    const std::filesystem::path shot = save_.path() / "turned.png";
    // The screenshot is asked for before the frame it should show; the file can be read once Step
    // has drawn that frame.
    window_->SaveScreenshot(shot);
    engine_->Step(1.0f / 60.0f);
    TexturePtr screen = ReadTextureFile(shot);
    ASSERT_TRUE(screen);
    const Rgb yellow{255, 255, 0};
    EXPECT_TRUE(Near(At(*screen, 160 - 70, 120), yellow)) << "lying across";
    EXPECT_TRUE(Near(At(*screen, 160 + 70, 120), yellow));
    EXPECT_FALSE(Near(At(*screen, 160, 120 - 60), yellow)) << "no longer standing";
    EXPECT_FALSE(Near(At(*screen, 160, 120 + 60), yellow));
}

TEST_F(WindowRendering, ATextWiderThanItsElementIsDrawnSmallerInsideIt) {
    if (ranElsewhere_)
        return;
    AddCamera(false);
    SceneObject& canvasObject = world().CreateObject("hud");
    canvasObject.AddComponent<Canvas>();
    SceneObject& label = world().CreateObject("label", &canvasObject);
    auto& rect = label.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {100, 60};
    auto& text = label.AddComponent<Text>();
    text.text = "A very long label that would run far past its element";
    text.fontSize = 24;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {1, 0, 0, 1};
    const std::filesystem::path shot = save_.path() / "label.png";
    window_->SaveScreenshot(shot);
    engine_->Step(1.0f / 60.0f);
    TexturePtr screen = ReadTextureFile(shot);
    ASSERT_TRUE(screen);
    // Soft letter edges are a mix of red and sky. A pixel covered by half comes out near (153, 51,
    // 102) and still counts, while fainter ones and the plain sky do not.
    auto reddish = [](Rgb c) { return c.r > 150 && c.g < 120 && c.b < 120; };
    int inside = 0, outside = 0;
    // The element is 100 wide and centred, so it ends 50 pixels from the middle; 52 leaves two for
    // soft edges. The conditional picks which of the two counters is raised.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (reddish(At(*screen, x, y)))
                ++(std::abs(x - kWidth / 2) <= 52 ? inside : outside);
    EXPECT_GT(inside, 20) << "the text is drawn";
    EXPECT_EQ(outside, 0) << "no letter beyond the element's sides";
}

TEST_F(WindowRendering, APictureOnlyTheScreenNeedsGivesUpItsPixelsAndStaysDrawn) {
    if (ranElsewhere_)
        return;
    AddCamera(false);
    auto picture = std::make_shared<Texture>("green", 4, 4);
    auto pixels = picture->mutablePixels();
    // Four bytes make a pixel; only green and alpha are filled in.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 1] = 255;
        pixels[i + 3] = 255;
    }
    // Tells the texture that its pixels are needed just until the window has them. The PNG below
    // must be encoded before the first Step, because the pixels are released during it.
    picture->SetPixelsOnlyForUpload(true);
    // The same picture as a file, kept undecoded until the window first draws it.
    const std::string png = EncodeToPng(*picture).bytes;
    // Starts without a size or pixels; AssignEncoded supplies the 4 by 4 size together with the
    // undecoded bytes.
    auto file = std::make_shared<Texture>("green file", 0, 0);
    file->AssignEncoded(4, 4, {png.begin(), png.end()}, "green.png");
    file->SetPixelsOnlyForUpload(true);
    SceneObject& canvasObject = world().CreateObject("hud");
    canvasObject.AddComponent<Canvas>();
    SceneObject& badge = world().CreateObject("badge", &canvasObject);
    auto& rect = badge.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {40, 40};
    badge.AddComponent<Image>().SetSprite(picture);
    SceneObject& fileBadge = world().CreateObject("file badge", &canvasObject);
    auto& fileRect = fileBadge.AddComponent<RectTransform>();
    fileRect.anchorMin = fileRect.anchorMax = fileRect.pivot = {0, 0};
    // The second badge covers columns 60 to 99 and the first 0 to 39, so 20 and 80 are their
    // middles and 50 lies in the gap.
    fileRect.anchoredPosition = {60, 0};
    fileRect.sizeDelta = {40, 40};
    fileBadge.AddComponent<Image>().SetSprite(file);
    engine_->Step(1.0f / 60.0f);
    EXPECT_TRUE(picture->pixelsReleased());
    EXPECT_TRUE(file->pixelsReleased()) << "decoded, uploaded and let go";
    // The size must outlive the pixels, since layout and drawing may still ask for it.
    EXPECT_EQ(picture->width(), 4);
    // Long past the time after which pictures nobody drew are let go, hidden meanwhile.
    badge.SetActive(false);
    // 800 frames are a little over 13 seconds of engine time. Only the first badge is hidden; the
    // one from the file is drawn throughout.
    for (int i = 0; i < 800; ++i)
        engine_->Step(1.0f / 60.0f);
    // The pixels were released long ago, so the green expected below has to come back without the
    // texture's own copy.
    badge.SetActive(true);
    const std::filesystem::path shot = save_.path() / "green.png";
    window_->SaveScreenshot(shot);
    engine_->Step(1.0f / 60.0f);
    TexturePtr screen = ReadTextureFile(shot);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Near(At(*screen, 20, kHeight - 20), {0, 255, 0}));
    EXPECT_TRUE(Near(At(*screen, 80, kHeight - 20), {0, 255, 0}));
    EXPECT_TRUE(Near(At(*screen, 50, kHeight - 20), kSkyRgb)) << "between the two";
}

TEST_F(WindowRendering, AnEmissivePictureGlowsInItsOwnColours) {
    if (ranElsewhere_)
        return;
    Camera& camera = AddCamera(true, 2);
    camera.transform().SetPosition({0, 0, -10});
    auto green = std::make_shared<Texture>("green", 2, 2);
    auto pixels = green->mutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 1] = 255;
        pixels[i + 3] = 255;
    }
    auto& quad = world().CreateObject("quad").AddComponent<GlowingQuad>();
    // Taken while glowPicture is still null, so the glow colour stands alone: white on a black
    // base. The second photo multiplies it by green, which leaves (0, 255, 0).
    TexturePtr plain = Photo(camera);
    quad.glowPicture = green;
    TexturePtr pictured = Photo(camera);
    ASSERT_TRUE(plain && pictured);
    EXPECT_TRUE(Near(At(*plain, 160, 120), {255, 255, 255})) << "the colour alone: even";
    EXPECT_TRUE(Near(At(*pictured, 160, 120), {0, 255, 0}));
    // The quad is 60 pixels wide round the middle, from 130 to 190, so column 100 shows the sky.
    EXPECT_TRUE(Near(At(*pictured, 100, 120), kSkyRgb));
}

// Seen much smaller than it is, a big picture on a surface shows the mean of its pixels in linear
// light, however the window keeps it: black and white stripes one pixel wide come out a light
// grey, not the sRGB middle (128).
TEST_F(WindowRendering, ABigPictureSeenSmallShowsTheMeanOfItsLight) {
    if (ranElsewhere_)
        return;
    Camera& camera = AddCamera(true, 2);
    camera.transform().SetPosition({0, 0, -10});
    constexpr int kSide = 1024;
    auto stripes = std::make_shared<Texture>("stripes", kSide, kSide);
    auto pixels = stripes->mutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // i / 4 is the pixel's number. The side is even, so each row begins with white again and
        // the stripes run upright instead of forming a chequerboard.
        const bool white = (i / 4) % 2 == 0;
        pixels[i] = pixels[i + 1] = pixels[i + 2] = white ? 255 : 0;
        pixels[i + 3] = 255;
    }
    world().CreateObject("quad").AddComponent<PicturedQuad>().picture = stripes;
    TexturePtr photo = Photo(camera);
    ASSERT_TRUE(photo);
    const Rgb grey = At(*photo, 160, 120);  // the quad is 60 pixels high: each shows 17 stripes
    // Half the light is 0.5 in linear terms, which sRGB writes as about 0.735, or 188. A pixel
    // that catches nine white stripes of 17 would give about 192, so 12 leaves room for that and
    // still rules out 128.
    EXPECT_TRUE(Near(grey, {188, 188, 188}, 12)) << grey.r << " " << grey.g << " " << grey.b;
    EXPECT_TRUE(Near(At(*photo, 100, 120), kSkyRgb));
}

// A closed box needs its back faces only where the eye could see them: from inside it, or from
// so close that the near plane cuts it open.
TEST_F(WindowRendering, AClosedTwoSidedBoxShowsItsInsideWhereTheEyeCanSeeIt) {
    if (ranElsewhere_)
        return;
    Camera& camera = AddCamera(false);
    world().CreateObject("box").AddComponent<TwoSidedBox>();
    // Half a near distance in front of the face at z = -1, so the near plane lies just behind that
    // face and cuts it away. With a near distance of 0.3 the eye is at -1.15 and the plane at
    // -0.85, and the middle pixel has to be filled by the far wall.
    const float justOutside = -1.0f - camera.nearClipPlane * 0.5f;
    // From -10 the front face is enough; from 0 and from justOutside only faces seen from within
    // can give red. The eye stays at y = 1, the box's middle height, so the centre pixel looks
    // straight at a wall.
    for (const float z : {-10.0f, 0.0f, justOutside}) {
        camera.transform().SetPosition({0, 1, z});
        TexturePtr photo = Photo(camera);
        ASSERT_TRUE(photo);
        EXPECT_TRUE(Near(At(*photo, kWidth / 2, kHeight / 2), {255, 0, 0})) << "eye at z " << z;
    }
}

}  // namespace
