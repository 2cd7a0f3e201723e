/*
 * Checks what renderers hand over for drawing: the materials they resolve by name, the order and
 * content of a camera's draw list, the geometry of billboards, the life of trail points and the
 * layer mask of projectors. Objects come either from JSON through the loader or from code through
 * the fixture's Mesh helper. Draw lists are built and most trails advanced by direct calls, so a
 * test decides exactly when state is read; only the autodestruct test runs engine frames.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Billboards.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::DrawItem;
using engine::MeshRenderer;
using engine::SurfaceAlpha;
using engine::Vec3;

namespace {

struct RendererFixture : ::testing::Test {
    // Registered so that the loader can turn the "type" names in a test's JSON into components.
    // Types that are only added in code, such as the trail renderer, are not listed here.
    RendererFixture() {
        auto& r = t.engine().components();
        r.Register<MeshRenderer>();
        r.Register<engine::SpriteRenderer>();
        r.Register<engine::MaterialList>();
        r.Register<engine::Projector>();
    }
    // The tests check the result for null before they use it.
    engine::SceneObject* Load(const char* json) {
        return t.engine().loader().InstantiateText(json, "test");
    }
    // Leaves shape and material at their defaults; the floor test relies on the default shape
    // being the cube.
    MeshRenderer& Mesh(const char* name, Vec3 at, int layer = 0) {
        auto& o = t.world().CreateObject(name);
        o.transform().SetPosition(at);
        o.SetLayer(layer);
        return o.AddComponent<MeshRenderer>();
    }
    testing_support::TestEngine t;
};

}  // namespace

TEST_F(RendererFixture, MaterialsAreFoundByNameAndCopiedBeforeAChange) {
    engine::SceneObject* set = Load(R"({"name": "materials", "components": [
        {"type": "MaterialList", "materials": [
            {"name": "fur", "color": [0.5, 0.25, 0, 1]},
            {"name": "wood", "color": [0, 0, 1, 1]}]}]})");
    ASSERT_NE(set, nullptr);
    engine::SceneObject* ball = Load(R"({"name": "ball", "components": [
        {"type": "MeshRenderer", "shape": "Sphere", "material": "fur"}]})");
    ASSERT_NE(ball, nullptr);
    auto* renderer = ball->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->shape, engine::PrimitiveShape::Sphere);
    // Comparing pointers shows that the renderer uses the library's own material and not an equal
    // copy. Holding it here also keeps the original in reach after the renderer switches to a
    // copy.
    const engine::MaterialPtr fur = renderer->sharedMaterial();
    EXPECT_EQ(fur->name, "fur");
    EXPECT_EQ(fur, t.engine().Service<engine::MaterialLibrary>().Find("fur"));

    // The name is set after the component was added and still takes effect, because the material
    // is looked up when it is asked for.
    MeshRenderer& other = Mesh("other", {0, 0, 0});
    other.materialName = "fur";
    // Changing the colour gives this renderer a material of its own, so others that name "fur"
    // keep the authored colour.
    renderer->SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(renderer->color(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(fur->color, (Color{0.5f, 0.25f, 0, 1}));  // the shared one is untouched
    EXPECT_EQ(other.color(), fur->color);

    engine::LogCapture log;
    // The sink has to be in place before the first lookup of the missing name, since the warning
    // is given once and the second read must add none.
    engine::ScopedLogSink sink(log);
    MeshRenderer& lost = Mesh("lost", {0, 0, 0});
    lost.materialName = "marble";
    EXPECT_EQ(lost.color(), Color::White());
    EXPECT_EQ(lost.color(), Color::White());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("marble", engine::LogLevel::Warning));
    // A material that arrives later is found then.
    auto marble = std::make_shared<engine::Material>();
    marble->name = "marble";
    marble->color = Color::Black();
    t.engine().Service<engine::MaterialLibrary>().Add(marble);
    EXPECT_EQ(lost.sharedMaterial(), marble);
}

TEST_F(RendererFixture, MainTextureNameComesFromTheTextureOrTheFile) {
    engine::Material m;
    EXPECT_EQ(m.mainTextureName(), "");
    // A path yields the file name without folders and extension. Once a texture is set its own
    // name wins, although the path is still there.
    m.mainTexturePath.path = "textures/dogs/beagle.png";
    EXPECT_EQ(m.mainTextureName(), "beagle");
    m.mainTexture = std::make_shared<engine::Texture>("husky", 2, 2);
    EXPECT_EQ(m.mainTextureName(), "husky");
}

TEST_F(RendererFixture, DrawListCullsByLayerStateAndOrdersFarToNear) {
    auto& camObject = t.world().CreateObject("cam");
    auto& cam = camObject.AddComponent<engine::Camera>();
    // Everything but layer 5 is visible, which leaves out "ui" until the mask is widened further
    // down.
    cam.cullingMask = ~engine::LayerBit(5);
    Mesh("near", {0, 0, 2});
    Mesh("far", {0, 0, 9});
    Mesh("ui", {0, 0, 5}, 5);
    Mesh("off", {0, 0, 5}).SetEnabled(false);
    Mesh("hidden", {0, 0, 5}).object().SetActive(false);
    MeshRenderer& top = Mesh("top", {0, 0, 20});
    // The sorting order outranks both distance and transparency: this opaque mesh comes last
    // though other opaque ones are drawn first.
    top.sortingOrder = 1;
    auto& spriteObject = t.world().CreateObject("sprite");
    spriteObject.transform().SetPosition({0, 0, 4});
    auto& sprite = spriteObject.AddComponent<engine::SpriteRenderer>();
    sprite.texture = std::make_shared<engine::Texture>("star", 200, 50);
    sprite.SetColor({1, 0, 0, 1});
    auto& fxObject = t.world().CreateObject("fx");
    fxObject.transform().SetPosition({0, 0, 3});
    auto& fx = fxObject.AddComponent<engine::ParticleSystem>();

    engine::FrameBuilder builder(t.engine());
    // Builds a new view on each call, so later changes to the mask or the particles show up in the
    // next one.
    auto view = [&] { return builder.BuildView(cam, 1280, 720); };
    // Turns draw items back into object names. An item's source id is the address of the component
    // that made it, so each item is matched against the components of every object in the world.
    auto names = [&] {
        std::vector<std::string> out;
        for (const DrawItem& item : view().items)
            for (engine::SceneObject* o : t.world().objects())
                for (const auto* c : o->GetComponents<engine::Component>())
                    if (item.sourceId == reinterpret_cast<std::uintptr_t>(c))
                        out.push_back(o->name());
        return out;
    };
    // Opaque items near to far, then see-through ones far to near, then the next order. The
    // particle system has nothing to draw until it has particles.
    EXPECT_EQ(names(), (std::vector<std::string>{"near", "far", "sprite", "top"}));
    // Three particles still make one item. The effect at z = 3 follows the sprite at z = 4, as
    // see-through items go far to near.
    fx.Emit(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"near", "far", "sprite", "fx", "top"}));
    cam.cullingMask = engine::kEverythingMask;
    // The sixth is "ui". The disabled renderer and the inactive object stay out whatever the mask
    // says.
    EXPECT_EQ(names().size(), 6u);

    for (const DrawItem& item : view().items)
        if (item.material.baseTexture && item.material.baseTexture->name() == "star") {
            EXPECT_EQ(item.material.baseColor, (Color{1, 0, 0, 1}));
            // A sprite blends even when its colour is fully opaque, which is why it sorts among
            // the see-through items.
            EXPECT_EQ(item.material.alpha, SurfaceAlpha::Blend);
            EXPECT_FALSE(item.material.lit);
            ASSERT_NE(item.mesh, nullptr);
            // 200 x 50 pixels at 100 per unit.
            const Vec3 corner = Vec3(item.localToWorld * engine::Vec4(0.5f, 0.5f, 0, 1));
            // The quad's corner is at half its size: 200 / 100 / 2 = 1 across and 50 / 100 / 2 =
            // 0.25 up. The sprite is moved along z only, so its position does not enter into x and
            // y.
            EXPECT_NEAR(corner.x, 1, 1e-5f);
            EXPECT_NEAR(corner.y, 0.25f, 1e-5f);
        }
}

TEST_F(RendererFixture, AFloorWhoseOriginLiesNearIsDrawnAfterWhatStandsOnIt) {
    auto& cam = t.world().CreateObject("cam").AddComponent<engine::Camera>();
    // Its origin is about 3.2 away, between the ball at 2 and the box at 5. Sorting by origin
    // would therefore draw it before the box; it comes last because its far edge counts.
    MeshRenderer& floor = Mesh("floor", {0, -1, 3});
    floor.shape = engine::PrimitiveShape::Plane;  // 10 x 10: it reaches 8 units ahead
    Mesh("box", {0, 0, 5});
    Mesh("ball", {0, 0, 2}).shape = engine::PrimitiveShape::Sphere;
    engine::FrameBuilder builder(t.engine());
    const auto items = builder.BuildView(cam, 1280, 720).items;
    std::vector<engine::PrimitiveShape> order;
    // Primitives of one shape share a mesh, so comparing mesh pointers tells which shape an item
    // draws.
    for (const DrawItem& item : items)
        for (const auto shape : {engine::PrimitiveShape::Plane, engine::PrimitiveShape::Cube,
                                 engine::PrimitiveShape::Sphere})
            if (item.mesh == engine::PrimitiveMeshPtr(shape))
                order.push_back(shape);
    EXPECT_EQ(order, (std::vector<engine::PrimitiveShape>{engine::PrimitiveShape::Sphere,
                                                          engine::PrimitiveShape::Cube,
                                                          engine::PrimitiveShape::Plane}));
}

TEST_F(RendererFixture, BillboardsFaceTheCamera) {
    auto& camObject = t.world().CreateObject("cam");
    // The camera looks at the square from an oblique direction, so a square left aligned with the
    // world axes would fail the checks.
    camObject.transform().SetPosition({3, 4, -5});
    camObject.transform().LookAt({0, 0, 0});
    auto& cam = camObject.AddComponent<engine::Camera>();
    engine::BillboardBuilder squares(camObject.transform().rotation());
    squares.AddSquare({0, 0, 0}, 2, Color::White());
    const engine::Mesh mesh = squares.Take();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    const auto& corners = mesh.vertices;
    // Corners 1 and 3 are the neighbours of corner 0, so these two edges span the square. The sign
    // of the normal depends on the winding, hence the absolute value below.
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(normal), camObject.transform().forward())), 1,
                1e-5f);
    EXPECT_NEAR(glm::length(corners[1] - corners[0]), 2, 1e-5f);
    EXPECT_LT(cam.WorldToScreenPoint(corners[0]).x, cam.WorldToScreenPoint(corners[1]).x);
    EXPECT_LT(cam.WorldToScreenPoint(corners[0]).y, cam.WorldToScreenPoint(corners[3]).y);
}

TEST_F(RendererFixture, TrailLeavesPointsAsItMovesAndForgetsThem) {
    auto& o = t.world().CreateObject("comet");
    auto& trail = o.AddComponent<engine::TrailRenderer>();
    trail.time = 1;
    trail.minVertexDistance = 0.5f;
    // The first call leaves a point at once, without any movement or time.
    trail.Advance(0);
    o.transform().SetPosition({0.2f, 0, 0});
    trail.Advance(0.25f);  // too close to the last point
    EXPECT_EQ(trail.positionCount(), 1);
    o.transform().SetPosition({1, 0, 0});
    trail.Advance(0.25f);
    ASSERT_EQ(trail.positionCount(), 2);
    EXPECT_NEAR(trail.points()[1].position.x, 1, 1e-6f);
    // The ages add up to 0.25 + 0.25 + 0.5 = 1, which equals the trail's time and is enough to
    // drop the first point. The second is only 0.5 old and stays.
    trail.Advance(0.5f);  // the first point is a second old now
    EXPECT_EQ(trail.positionCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
    trail.Advance(0.1f);  // starts again where the object is
    EXPECT_EQ(trail.positionCount(), 1);
}

TEST_F(RendererFixture, AnAutodestructingTrailRemovesItsObjectOnceRunOut) {
    auto& o = t.world().CreateObject("spark");
    // Taken in advance because the references to the object and its trail are dead once it is
    // removed, while a handle can still be asked.
    auto handle = o.handle();
    auto& trail = o.AddComponent<engine::TrailRenderer>();
    trail.time = 0.5f;
    trail.autodestruct = true;
    t.Frames(2, 0.125f);
    EXPECT_TRUE(handle);
    // The start point lasts 0.5 s, or 4 frames. After 2 frames the object is still there; after 6
    // it is gone.
    t.Frames(4, 0.125f);
    EXPECT_FALSE(handle);
}

TEST_F(RendererFixture, ProjectorIgnoresItsMaskedLayers) {
    engine::SceneObject* o = Load(R"({"name": "projector", "components": [
        {"type": "Projector", "ignoreLayers": 1024, "material": "shadow"}]})");
    ASSERT_NE(o, nullptr);
    auto* projector = o->GetComponent<engine::Projector>();
    ASSERT_NE(projector, nullptr);
    // The mask has one bit per layer: 1024 is 1 << 10, so layer 10 is ignored and layer 8 is not.
    // Toggling 0x400, the same bit, empties the mask.
    EXPECT_FALSE(projector->Projects(10));
    EXPECT_TRUE(projector->Projects(8));
    projector->ignoreLayers ^= 0x400;
    EXPECT_TRUE(projector->Projects(10));
}
