/*
 * Runs the model components inside a whole engine on the headless backend. The fixture fills a
 * temporary data folder and starts the engine on it; Puppy then creates an object whose
 * ModelInstance component builds child objects, renderers and clips from the dog file. Tests look
 * at that tree directly, or step frames and check the resulting poses, events, joint palettes and
 * draw items. Timings assume 60 frames a second, and a log capture shows how problems are
 * reported.
 */
#include "platform/model/ModelInstance.h"

#include <gtest/gtest.h>

#include "SmallDog.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/model/JointPalette.h"
#include "platform/model/ModelComponents.h"
#include "platform/model/SkinnedMeshRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "support/TestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Notes each animation event as "function:object", so order and parameters can be compared as one
// list. An event without an object leaves nothing after the colon.
class Recorder : public engine::Component, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(Recorder)
  public:
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        heard.push_back(std::string(e.functionName()) + ":" +
                        std::string(e.objectReferenceParameter()));
        return true;
    }
    std::vector<std::string> heard;
};

void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// A data folder with the small dog, its clip settings and a hat to attach.
class ModelInstanceTest : public ::testing::Test {
  protected:
    // Config runs while engine_ is being built, so it may use dir_, declared earlier, but not
    // log_, which does not exist yet. The components are registered before a test can create an
    // object that names them.
    ModelInstanceTest() : engine_(Config()) {
        engine::RegisterModelComponents(engine_.engine().components());
        engine::Log::AddSink(&log_);
    }
    ~ModelInstanceTest() override { engine::Log::RemoveSink(&log_); }

    // Writes the files before returning the configuration, so the data folder is complete by the
    // time the engine starts.
    engine::EngineConfig Config() {
        namespace fs = std::filesystem;
        const fs::path data = dir_.path();
        engine::files::CreateFolders(data / "models" / "test");
        engine::files::CreateFolders(data / "templates");
        engine::files::AtomicReplace(data / "models/test/dog.glb", model_test::SmallDog().Glb());
        engine::files::AtomicReplace(data / "models/test/dog.clips.json", R"({"clips": {"wag": {
            "wrapMode": "Loop", "events": [{"time": 0.2, "function": "OnActionStart"},
            {"time": 0.5, "function": "OnPlaySound", "object": "audio/dog/crunch.wav"}]}}})");
        engine::files::AtomicReplace(data / "templates/hat.json", R"({"name": "hat"})");
        engine::EngineConfig config;
        config.dataDir = data;
        return config;
    }

    // The path is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    // The hat is attached to the node "head", and layer 8 is there to see whether the built
    // children take it over.
    SceneObject* Puppy(const std::string& model = "models/test/dog.glb") {
        const std::string json = R"({"name": "puppy", "layer": 8, "components": [
            {"type": "ModelInstance", "model": ")" +
                                 model + R"(",
             "attachments": [{"node": "head", "template": "templates/hat.json"}]}]})";
        return engine_.engine().loader().InstantiateText(json, "test");
    }

    // The order of these members matters: the folder must exist before the engine is configured
    // from it, and being destroyed last, it outlives the engine.
    testing_support::TempDir dir_;
    testing_support::TestEngine engine_;
    engine::LogCapture log_;
};

// Direct children only, in their order in the scene, so a comparison also checks the order.
std::vector<std::string> ChildNames(const SceneObject& o) {
    std::vector<std::string> names;
    for (const SceneObject* c : o.children())
        names.push_back(c->name());
    return names;
}

TEST_F(ModelInstanceTest, BuildsTheNodesBelowItsObjectWithAttachments) {
    SceneObject* puppy = Puppy();
    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(ChildNames(*puppy), (std::vector<std::string>{"body", "skin_mesh"}));
    SceneObject* head = puppy->FindChild("body/head");
    ASSERT_NE(head, nullptr);
    // The attachment comes after the node's own child.
    EXPECT_EQ(ChildNames(*head), (std::vector<std::string>{"nose", "hat"}));
    EXPECT_EQ(ChildNames(*puppy->FindChild("body")), (std::vector<std::string>{"head", "tail"}));
    ExpectNear(head->transform().localPosition(), {0, 0.5f, -1});
    EXPECT_EQ(head->layer(), 8);
    EXPECT_EQ(puppy->GetComponent<engine::ModelInstance>()->FindNode("nose"),
              puppy->FindChild("body/head/nose"));

    SceneObject* mesh = puppy->FindChild("skin_mesh");
    auto* skinned = mesh->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skinned, nullptr);
    EXPECT_EQ(skinned->jointCount(), 2u);
    // The renderer holds the scene objects built for the joints, not the file's node numbers, so
    // moving "head" in the scene moves the skin.
    EXPECT_EQ(skinned->joint(1), head);
    EXPECT_EQ(skinned->materialName, "fur");
    ASSERT_TRUE(skinned->sharedMaterial()->mainTexture);
    EXPECT_EQ(skinned->sharedMaterial()->mainTexture->width(), 2);
    // The second part has no joints and is drawn as it is.
    const auto parts = mesh->GetComponents<engine::ModelMeshRenderer>();
    // Both parts sit on the same object, and the skinned one is found under ModelMeshRenderer as
    // well.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1]->materialName, "marker");
    EXPECT_EQ(dynamic_cast<engine::SkinnedMeshRenderer*>(parts[1]), nullptr);
}

TEST_F(ModelInstanceTest, ClipsPlayThroughTheAnimationWithTheirEvents) {
    SceneObject* puppy = Puppy();
    auto& recorder = puppy->AddComponent<Recorder>();
    auto* animation = puppy->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(animation->HasClip("wag"));
    ASSERT_TRUE(animation->HasClip("sit"));
    EXPECT_EQ(animation->State("wag")->wrapMode(), engine::WrapMode::Loop);
    ASSERT_TRUE(animation->Play("wag"));
    // Far enough to pass the events at 0.2 and 0.5 but short of the clip's end at 1 s, so looping
    // cannot repeat them.
    engine_.Frames(36);  // 0.6 s
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"OnActionStart:", "OnPlaySound:audio/dog/crunch.wav"}));
    ExpectNear(puppy->FindChild("body")->transform().localPosition(), {0, 2, -2});
    // The head is 0.6 of the way through its quarter turn.
    const Vec3 front = puppy->FindChild("body/head")->transform().localRotation() * Vec3(0, 0, -1);
    // The angle is 0 for a front of -Z and 90 for +X, so 0.6 of the quarter turn is 0.6 * 90 = 54
    // degrees.
    EXPECT_NEAR(glm::degrees(std::atan2(front.x, -front.z)), 54.0f, 1.0f);

    ASSERT_TRUE(animation->CrossFade("sit", 0.2f));
    // 130 frames are about 2.17 s, longer than the 0.2 s fade, after which "wag" no longer plays,
    // and longer than the 2 s of "sit".
    engine_.Frames(130);  // past the end of "sit", which holds its last pose
    EXPECT_FALSE(animation->IsPlaying("wag"));
    EXPECT_NEAR(puppy->FindChild("body")->transform().localPosition().y, 0.5f, 1e-3f);
}

TEST_F(ModelInstanceTest, JointPaletteMovesVerticesWithTheirJoints) {
    SceneObject* puppy = Puppy();
    // Moved and turned away from the origin, so a palette that wrongly contained the model's own
    // placement would not be the identity below.
    puppy->transform().SetLocalPosition({3, 0, 1});
    puppy->transform().SetLocalEulerAngles({0, 30, 0});
    SceneObject* mesh = puppy->FindChild("skin_mesh");
    auto* skinned = mesh->GetComponent<engine::SkinnedMeshRenderer>();
    const engine::Mesh& fur = *skinned->primitive()->mesh;

    // In the bind pose the palette changes nothing, wherever the model stands.
    for (const engine::Mat4& m : skinned->JointPalette())
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                EXPECT_NEAR(m[c][r], c == r ? 1.0f : 0.0f, 1e-5f);

    // A vertex keeps its place relative to the joints that move it.
    SceneObject* body = puppy->FindChild("body");
    SceneObject* head = puppy->FindChild("body/head");
    // Each vertex is noted in the space of both joints while the model is still in its bind pose.
    // This has to happen before the joints move, since these fixed offsets are what the expected
    // positions are worked out from.
    std::vector<Vec3> onHead, onBody;
    for (const Vec3& p : fur.vertices) {
        const Vec3 world = mesh->transform().TransformPoint(p);
        onHead.push_back(head->transform().InverseTransformPoint(world));
        onBody.push_back(body->transform().InverseTransformPoint(world));
    }
    head->transform().SetLocalEulerAngles({0, 0, 90});
    body->transform().SetLocalPosition({0, 1.5f, -2});
    const std::vector<engine::Mat4> palette = skinned->JointPalette();
    ASSERT_EQ(palette.size(), 2u);
    for (std::size_t v = 0; v < fur.vertices.size(); ++v) {
        const engine::Vec4 w = fur.weights[v];
        Vec3 expected(0);
        // The expected place is the weighted mean of where the two joints carry the vertex: joint
        // 0 is the body, and other numbers count as the head. Unused slots have weight 0 and add
        // nothing.
        for (int i = 0; i < 4; ++i)
            expected += w[i] * (fur.joints[v][static_cast<std::size_t>(i)] == 0
                                    ? body->transform().TransformPoint(onBody[v])
                                    : head->transform().TransformPoint(onHead[v]));
        const Vec3 skinnedPoint = engine::SkinPosition(fur.vertices[v], fur.joints[v], w, palette);
        // The palette works in the space of the mesh object, so the skinned point still needs that
        // object's transform before it can be compared in the world.
        ExpectNear(mesh->transform().TransformPoint(skinnedPoint), expected);
    }
}

// What a camera draws of the model: each part once, the skinned one with the palette of that
// frame, its look from the model's material.
TEST_F(ModelInstanceTest, FramesCarryThePartsWithTheirJointPalette) {
    engine_.engine().Service<engine::RenderService>();  // builds the frames
    SceneObject* puppy = Puppy();
    SceneObject& eye = engine_.world().CreateObject("camera");
    eye.transform().SetLocalPosition({0, 1, -6});
    eye.AddComponent<engine::Camera>();
    auto* animation = puppy->GetComponent<engine::Animation>();
    animation->Play("wag");
    // A third of a second, which turns the head by about 30 degrees.
    engine_.Frames(20);

    auto* skinned = puppy->FindChild("skin_mesh")->GetComponent<engine::SkinnedMeshRenderer>();
    const auto& video = dynamic_cast<engine::HeadlessVideo&>(engine_.engine().video());
    ASSERT_EQ(video.lastFrame().cameras.size(), 1u);
    const engine::DrawItem* fur = nullptr;
    const engine::DrawItem* marker = nullptr;
    for (const engine::DrawItem& item : video.lastFrame().cameras[0].items) {
        // Draw items are told apart by their mesh pointer, which works because the renderers share
        // the meshes of the loaded model instead of copying them.
        if (item.mesh == skinned->primitive()->mesh)
            fur = &item;
        else if (item.mesh == skinned->model()->meshes[0].primitives[1].mesh)
            marker = &item;
    }
    ASSERT_NE(fur, nullptr);
    ASSERT_NE(marker, nullptr);
    // No frame runs in between, so the joints stand as they did when the frame was built and the
    // palettes can be compared exactly.
    const std::vector<engine::Mat4> palette = skinned->JointPalette();
    ASSERT_EQ(fur->skinPalette.size(), 2u);
    EXPECT_EQ(fur->skinPalette, palette);
    // Without this, two identity palettes would match and prove nothing about the animation.
    EXPECT_NE(palette[1], engine::Mat4(1)) << "the head has turned since the bind pose";
    EXPECT_EQ(fur->localToWorld, skinned->transform().localToWorld());
    EXPECT_EQ(fur->material.baseColor, (engine::Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(fur->material.alpha, engine::SurfaceAlpha::Opaque);
    ASSERT_TRUE(fur->material.baseTexture);
    EXPECT_TRUE(marker->skinPalette.empty());
    EXPECT_EQ(marker->material.alpha, engine::SurfaceAlpha::Blend);
    EXPECT_TRUE(marker->material.doubleSided);
    EXPECT_EQ(marker->material.emissive, Vec3(0, 1, 0));
}

TEST_F(ModelInstanceTest, EachFileIsReadOnceAndABrokenOneReportedOnce) {
    SceneObject* first = Puppy();
    SceneObject* second = Puppy();
    // Comparing the loaded models themselves shows that the second puppy shares the first one's
    // and did not read the file again.
    EXPECT_EQ(first->GetComponent<engine::ModelInstance>()->loadedModel(),
              second->GetComponent<engine::ModelInstance>()->loadedModel());
    // The magic is right, but 4 bytes cannot hold the 12-byte header, so the file counts as
    // truncated.
    engine::files::AtomicReplace(dir_.path() / "models/test/broken.glb", std::string("glTF"));
    SceneObject* broken = Puppy("models/test/broken.glb");
    // A second try at the same path must not add another error. The failure is remembered, and the
    // object is still created, just without children.
    Puppy("models/test/broken.glb");
    EXPECT_TRUE(broken->children().empty());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains("models/test/broken.glb: is truncated", engine::LogLevel::Error));
}

// An unknown node name costs only the attachment: the object is created all the same, and the log
// gets a warning rather than an error.
TEST_F(ModelInstanceTest, AMissingAttachmentNodeIsNamed) {
    const std::string json = R"({"name": "puppy", "components": [
        {"type": "ModelInstance", "model": "models/test/dog.glb",
         "attachments": [{"node": "wing", "template": "templates/hat.json"}]}]})";
    ASSERT_NE(engine_.engine().loader().InstantiateText(json, "test"), nullptr);
    EXPECT_TRUE(log_.Contains("has no node 'wing'", engine::LogLevel::Warning));
}

}  // namespace
