/*
 * Covers the dog component and its helpers on small hand-built objects: bone lookup, loop sound,
 * focus, shadow and breeds. For breeds, the manager turns the stored id into a skin, falling back
 * to the default, and the skinner puts that skin's material on the body and stores the id again.
 * Many checks follow a single frame, because components do their starting work in it. The last
 * test plays real audio sources from WAV files written to a temporary data folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dog/AnimationQueue.h"
#include "dog/Dog.h"
#include "dog/DogSkinDisplay.h"
#include "dog/DogSkinManager.h"
#include "dog/DogSkinner.h"
#include "dog/ShadowMover.h"
#include "gui/FocusManager.h"
#include "gui/FocusReceiver.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "support/TestSupport.h"

namespace game {
namespace {

BoneInfo Bone(DogBone id, std::vector<std::string> names) {
    BoneInfo info;
    info.id = id;
    info.boneNames = std::move(names);
    return info;
}

// A dog with a head, two ears (one of them missing) and a back.
// Holds the focus it is granted, as the dog's scenes do.
class FocusHolder : public engine::Component, public FocusReceiver {
    ENGINE_COMPONENT(FocusHolder)
  public:
    // Nothing to do on the grant; the test only needs an object that can hold the focus.
    void OnGetFocus() override {}
};

class DogTest : public ::testing::Test {
  protected:
    DogTest() {
        root = &t.world().CreateObject("dog");
        for (const char* name : {"head", "ear_l", "back"})
            t.world().CreateObject(name).SetParent(root, false);
        root->AddComponent<AnimationQueue>();
        auto d = std::make_unique<Dog>();
        // Entries are addressed by the bone's number, so the list gets its full length and
        // matching ids first. The three named bones then replace entries 4, 6 and 19; the rest
        // keep an empty name list and count as absent.
        d->boneInfos.resize(kNumDogBones);
        for (int i = 0; i < kNumDogBones; ++i)
            d->boneInfos[static_cast<std::size_t>(i)].id = static_cast<DogBone>(i);
        d->boneInfos[4] = Bone(DogBone::head, {"head"});
        // No object named "ear_r" is created, which gives the tests a bone that is listed but
        // cannot be found.
        d->boneInfos[6] = Bone(DogBone::ears, {"ear_l", "ear_r"});
        d->boneInfos[19] = Bone(DogBone::back, {"back"});
        // The bone list is complete before the dog joins the object, since the dog looks its bones
        // up when it starts.
        dog = static_cast<Dog*>(&root->AddComponent(std::move(d)));
    }
    testing_support::TestEngine t;
    engine::SceneObject* root = nullptr;
    Dog* dog = nullptr;
};

TEST_F(DogTest, BonesByIdAndIndex) {
    engine::ScopedLogCapture log;
    t.Frames(1);  // the dog starts and finds its bones
    // The message gives bone number and index: 6 is ears and 1 is the second name, "ear_r".
    EXPECT_TRUE(log.Contains("Dog bone 6/1 not found!"));
    // undef stands for the dog's own object and counts as one bone.
    EXPECT_EQ(dog->GetBone(DogBone::undef), root);
    EXPECT_EQ(dog->GetBoneCount(DogBone::undef), 1);
    EXPECT_EQ(dog->GetBone(DogBone::head)->name(), "head");
    // The count is of listed names, not of objects found, so a caller can still get null for an
    // index below it.
    EXPECT_EQ(dog->GetBoneCount(DogBone::ears), 2);
    EXPECT_EQ(dog->GetBone(DogBone::ears, 0)->name(), "ear_l");
    EXPECT_EQ(dog->GetBone(DogBone::ears, 1), nullptr);
    // An index past the list, a bone without names and the end marker numBones all give null
    // rather than an error.
    EXPECT_EQ(dog->GetBone(DogBone::ears, 7), nullptr);
    EXPECT_EQ(dog->GetBone(DogBone::tail), nullptr);
    EXPECT_EQ(dog->GetBone(DogBone::numBones), nullptr);
    EXPECT_EQ(dog->animationQueue(), root->GetComponent<AnimationQueue>());
}

TEST_F(DogTest, LoopSoundFadesToTheNextClip) {
    dog->SetLoopSound("audio/dog/pant.wav", true);  // nothing plays yet: at once
    EXPECT_EQ(dog->loopSound().clip, "audio/dog/pant.wav");
    EXPECT_TRUE(dog->loopSound().playing);

    dog->SetLoopSound("audio/dog/snore.wav", true);
    t.Frames(1, 0.05f);
    // One third of the volume goes in 0.05 s, so the fade-out takes 0.15 s. The old clip stays in
    // place until it is over.
    EXPECT_NEAR(dog->loopSound().volume, 2.0f / 3.0f, 1e-3);
    EXPECT_EQ(dog->loopSound().clip, "audio/dog/pant.wav");
    // At 0.2 s in total the swap is done and the new clip is back at full volume.
    t.Frames(3, 0.05f);
    EXPECT_EQ(dog->loopSound().clip, "audio/dog/snore.wav");
    EXPECT_FLOAT_EQ(dog->loopSound().volume, 1);

    // The same clip dips and comes back; none fades out to silence.
    dog->SetLoopSound("audio/dog/snore.wav", true);
    t.Frames(1, 0.05f);
    EXPECT_LT(dog->loopSound().volume, 1);
    t.Frames(3, 0.05f);
    EXPECT_EQ(dog->loopSound().clip, "audio/dog/snore.wav");
    EXPECT_FLOAT_EQ(dog->loopSound().volume, 1);
    // No clip and no fade: the loop stops within the call, without a frame.
    dog->SetLoopSound({}, false);
    EXPECT_FALSE(dog->loopSound().playing);
}

TEST_F(DogTest, StopReleasesTheFocusAndShowHidesTheDog) {
    root->AddComponent<FocusHolder>();
    FocusManager::RequestFocus(*root, FocusPriority::Dog);
    // The request has been granted once this frame has run; the check below makes sure that there
    // is a focus to release.
    t.Frames(1);
    ASSERT_FALSE(FocusManager::IsFocusEmpty());
    // Stop gives the focus back within the call; no frame runs before the checks.
    dog->Stop();
    EXPECT_TRUE(dog->stopped());
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    dog->Show(false);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(DogTest, ShadowFollowsTheBackAndTurnsWithTheDog) {
    engine::SceneObject& projector = t.world().CreateObject("projector");
    auto& p = projector.AddComponent<engine::Projector>();
    engine::SceneObject& shadow = t.world().CreateObject("shadow");
    shadow.AddComponent<ShadowMover>();
    // Nothing else in the test ties the shadow to this dog. The registration comes before the
    // first frame, in which the components start.
    engine::SingleInstance<Dog>::Of(t.engine()).Set(*dog);
    t.Frames(1);
    // 0x400 is 1 << 10, so the mask names layer 10 alone.
    EXPECT_EQ(p.ignoreLayers, 0x400);
    root->transform().SetPosition({2, 0, 3});
    root->transform().SetEulerAngles({0, 90, 0});
    root->FindChild("back")->transform().SetLocalPosition({0, 1, 0});
    t.Frames(1);
    // The back sits one unit above the dog at (2, 0, 3). A turn about the y axis does not move
    // that offset, so the shadow belongs at (2, 1, 3).
    EXPECT_NEAR(glm::distance(shadow.transform().position(), engine::Vec3(2, 1, 3)), 0, 1e-4);
    // The dot product of two unit quaternions is 1 when they are equal.
    EXPECT_NEAR(glm::dot(shadow.transform().rotation(), root->transform().rotation()), 1, 1e-4);
}

// The label differs from the id, so a test can tell which of the two is shown.
DogSkin Skin(std::string id, std::string texture) {
    DogSkin s;
    s.identifier = id;
    s.name = id + " label";
    s.texture.path = std::move(texture);
    return s;
}

class DogSkinTest : public ::testing::Test {
  protected:
    DogSkinTest() {
        auto m = std::make_unique<DogSkinManager>();
        m->defaultSkin = Skin("beagle", "textures/dog/beagle.png");
        // "ghost" is a breed on offer for which no material is prepared below; it serves the tests
        // of that gap.
        m->availableSkins = {m->defaultSkin, Skin("poodle", "textures/dog/poodle.png"),
                             Skin("ghost", "textures/dog/ghost.png")};
        manager = static_cast<DogSkinManager*>(
            &t.world().CreateObject("skins").AddComponent(std::move(m)));
        engine::SceneObject& model = t.world().CreateObject("dog");
        body = &t.world().CreateObject("body").AddComponent<engine::MeshRenderer>();
        body->object().SetParent(&model, false);
        // The material name tells the skinner what to repaint: "dog_skin" takes the breed's
        // material, while the eyes keep their own.
        body->materialName = "dog_skin";
        eyes = &t.world().CreateObject("eyes").AddComponent<engine::MeshRenderer>();
        eyes->object().SetParent(&model, false);
        eyes->materialName = "dog_eyes";
        auto s = std::make_unique<DogSkinner>();
        for (const char* name : {"beagle", "poodle"}) {
            engine::Material material;
            material.name = std::string("dog_") + name;
            material.mainTexturePath.path = std::string("textures/dog/") + name + ".png";
            s->materials.push_back(material);
        }
        skinner = static_cast<DogSkinner*>(&model.AddComponent(std::move(s)));
    }
    engine::Preferences& prefs() { return t.engine().preferences(); }
    testing_support::TestEngine t;
    DogSkinManager* manager = nullptr;
    DogSkinner* skinner = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* eyes = nullptr;
};

TEST_F(DogSkinTest, FirstRunAppliesAndStoresTheDefaultBreed) {
    engine::ScopedLogCapture log;
    t.Frames(1);
    EXPECT_TRUE(log.Contains("Asked skin ID is not assigned! Returning default skin."));
    ASSERT_NE(skinner->appliedMaterial(), nullptr);
    EXPECT_EQ(skinner->appliedMaterial()->name, "dog_beagle");
    EXPECT_EQ(body->sharedMaterial().get(), skinner->appliedMaterial());
    EXPECT_NE(eyes->sharedMaterial().get(), skinner->appliedMaterial());
    // The fallback is written back, so from then on a breed is stored and the lookup succeeds.
    EXPECT_EQ(prefs().GetString("DogSkin"), "beagle");
}

TEST_F(DogSkinTest, SavedBreedComesBackAndUnknownOnesFallBack) {
    struct Case {
        const char* stored;
        const char* expected;
        bool logged;
    };
    for (const Case c : {Case{"poodle", "poodle", false}, Case{"wolf", "beagle", true},
                         Case{"", "beagle", true}}) {
        // An empty string counts as nothing stored, so the last row stands for a first run.
        prefs().SetString("DogSkin", c.stored);
        engine::ScopedLogCapture log;
        EXPECT_EQ(manager->GetLastSavedSkin().identifier, c.expected) << c.stored;
        // Without a level the search covers the quiet note as well as the warning; the next check
        // tells them apart.
        EXPECT_EQ(log.Contains("Asked skin ID is not assigned!"), c.logged) << c.stored;
        // A first run (nothing stored) says so quietly; a stored breed that is gone warns.
        EXPECT_EQ(log.Contains("Asked skin ID is not assigned!", engine::LogLevel::Warning),
                  c.logged && *c.stored != '\0')
            << c.stored;
    }
}

TEST_F(DogSkinTest, BreedWithoutMaterialKeepsTheLookButIsStored) {
    t.Frames(1);
    skinner->SetSkin(manager->GetSkinForID("poodle"));
    EXPECT_EQ(skinner->appliedMaterial()->name, "dog_poodle");
    skinner->SetSkin(manager->GetSkinForID("ghost"));
    // The look and the stored choice part ways here: the poodle's material stays on while "ghost"
    // is saved.
    EXPECT_EQ(skinner->appliedMaterial()->name, "dog_poodle");
    EXPECT_EQ(prefs().GetString("DogSkin"), "ghost");
}

TEST_F(DogSkinTest, OnlyTheBreedsOwnEarsAreDrawnUnlessItsShapeIsUnknown) {
    // The listed names have to match the names of the ear objects made below, and both are in
    // place before the first frame.
    skinner->earMeshes = {"ears_long", "ears_pointy"};
    std::vector<engine::MeshRenderer*> ears;
    for (const std::string& name : skinner->earMeshes) {
        ears.push_back(&t.world().CreateObject(name).AddComponent<engine::MeshRenderer>());
        ears.back()->object().SetParent(&skinner->object(), false);
        ears.back()->materialName = "dog_skin";
    }
    t.Frames(1);
    struct Case {
        const char* breed;
        const char* ears;
        bool longDrawn, pointyDrawn, warned;
    };
    // Ears without a name draw both meshes silently, and an unlisted name draws both with a
    // warning. The order matters: the third row follows one that hid the pointy ears, so it also
    // shows that hidden ears come back.
    for (const Case c :
         {Case{"poodle", "ears_pointy", false, true, false},
          Case{"beagle", "ears_long", true, false, false}, Case{"poodle", "", true, true, false},
          Case{"beagle", "ears_horns", true, true, true}}) {
        DogSkin skin = manager->GetSkinForID(c.breed);
        // `skin` is a copy, so the changed ears do not reach the manager's list.
        skin.ears = c.ears;
        engine::ScopedLogCapture log;
        skinner->SetSkin(skin);
        EXPECT_EQ(ears[0]->enabled(), c.longDrawn) << c.ears;
        EXPECT_EQ(ears[1]->enabled(), c.pointyDrawn) << c.ears;
        EXPECT_EQ(log.Contains("unknown ears", engine::LogLevel::Warning), c.warned) << c.ears;
        EXPECT_TRUE(body->enabled());
    }
    // A breed without a prepared material keeps the picture, and so the ears that match it.
    DogSkin beagle = manager->GetSkinForID("beagle");
    beagle.ears = "ears_long";
    skinner->SetSkin(beagle);
    DogSkin ghost = manager->GetSkinForID("ghost");
    ghost.ears = "ears_pointy";
    // With no material for "ghost" its pointy ears are ignored too, and the beagle's long ones
    // stay.
    skinner->SetSkin(ghost);
    EXPECT_TRUE(ears[0]->enabled());
    EXPECT_FALSE(ears[1]->enabled());
}

TEST_F(DogSkinTest, SecondManagerRemovesItselfAndDisplayChoosesThenStarts) {
    t.world().CreateObject("more").AddComponent<DogSkinManager>();
    t.Frames(1);
    // The fixture's manager was there first and remains the instance after the newcomer's first
    // frame.
    EXPECT_EQ(DogSkinManager::instance(), manager);

    engine::SceneObject& button = t.world().CreateObject("button");
    auto& display = button.AddComponent<DogSkinDisplay>();
    auto& press = button.AddComponent<engine::Button>();
    display.skinSeter.object.target = button.handle();
    std::string order;
    display.chooseSkin = [&](const DogSkin& s) { order += "choose " + s.identifier + ";"; };
    display.startGame = [&] { order += "start;"; };
    display.Display(manager->GetSkinForID("poodle"));
    display.Display(manager->GetSkinForID("poodle"));  // shown again: still one reaction
    EXPECT_EQ(display.label(), "poodle label");
    press.onClick.Invoke();
    // The breed is chosen before the game starts, and each happens once although Display ran
    // twice: a second listener would have doubled the text.
    EXPECT_EQ(order, "choose poodle;start;");
    // Only the display goes, while the button lives on. Its listener has to go too, or a later
    // press would call into a destroyed component.
    t.world().Destroy(display);
    t.Frames(1);
    EXPECT_EQ(press.onClick.listenerCount(), 0u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A short silent WAV file (16-bit mono).
void WriteWav(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    // Writes the bytes as they lie in memory. WAV numbers are little-endian, so this relies on a
    // machine with that byte order.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // 800 samples at 8000 per second make 0.1 s of sound.
    const std::uint32_t samples = 800;
    f.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header and 1600 of samples, 1636 in total.
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples of 2 bytes each.
    u32(16000);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(0);
}

TEST(DogSound, LoopAndOneShotsPlayOnTheAudioSources) {
    // Declared before the engine and so destroyed after it, which keeps the folder in place while
    // the engine may still use its files.
    testing_support::TempDir data;
    WriteWav(data.path() / "audio/dog/pant.wav");
    WriteWav(data.path() / "audio/dog/bark.wav");
    engine::EngineConfig config;
    config.dataDir = data.path();
    testing_support::TestEngine t(config);
    engine::SceneObject& root = t.world().CreateObject("dog");
    auto& loop = root.AddComponent<engine::AudioSource>();
    // Keeps the source silent by itself, so that the playing seen below comes from SetLoopSound.
    loop.playOnAwake = false;
    auto& queue = root.AddComponent<AnimationQueue>();
    auto& dog = root.AddComponent<Dog>();

    dog.SetLoopSound("audio/dog/pant.wav", false);
    ASSERT_NE(loop.clip(), nullptr);
    EXPECT_TRUE(loop.isPlaying());
    // The source was not set to loop here; SetLoopSound turns that on.
    EXPECT_TRUE(loop.loop);
    queue.OnPlaySound("audio/dog/bark.wav", 0.5f);
    EXPECT_EQ(loop.clip()->name(), "pant");  // a one-shot leaves the loop alone
    dog.SetLoopSound({}, false);
    EXPECT_FALSE(loop.isPlaying());
}

}  // namespace
}  // namespace game
