/*
 * Builds the small world that the minigame tests share: a camera at the origin, a puppy three
 * units in front of it, a focus manager, and a recording controller and fake panel in place of the
 * real ones. The constructor registers component types, then the single instances, then makes the
 * objects, and runs one frame before a test adds anything. Tests then create their minigame
 * through Make, which also connects it to the dog's events.
 */
#include "MinigameFixture.h"

#include <gtest/gtest.h>

#include "dog/AnimationQueue.h"
#include "dog/Dog.h"
#include "dog/DogComponents.h"
#include "gui/FocusManager.h"
#include "minigames/IMinigame.h"
#include "minigames/MinigameComponents.h"
#include "platform/ObjectLoader.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

// The puppy: a collider in front of the camera and the sets the minigames ask for, each one
// clip long, so that the dog's state follows the set that plays.
constexpr const char* kPuppy = R"({
  "name": "dog", "layer": 8, "transform": {"position": [0, 0, 3]},
  "components": [
    {"type": "Dog", "boneInfos": []},
    {"type": "AudioSource", "playOnAwake": false},
    {"type": "Animation", "playAutomatically": false,
     "clips": ["animations/dog/idle_stand.json", "animations/dog/lick.json",
               "animations/dog/bark.json", "animations/dog/beg.json",
               "animations/dog/wait_item.json", "animations/dog/eat.json",
               "animations/dog/sad.json", "animations/dog/sleep_in.json",
               "animations/dog/sleep_loop.json", "animations/dog/sleep_out.json"]},
    {"type": "AnimationQueue", "anims": [
      {"identifier": "idle", "skipable": true, "dogState": "idle",
       "anims": [{"animName": "idle_stand"}]},
      {"identifier": "lick", "dogState": "busy", "anims": [{"animName": "lick"}]},
      {"identifier": "bark", "dogState": "busy", "anims": [{"animName": "bark"}]},
      {"identifier": "beg", "dogState": "busy", "anims": [{"animName": "beg"}]},
      {"identifier": "wait_item", "skipable": true, "dogState": "waitingForItem",
       "anims": [{"animName": "wait_item"}]},
      {"identifier": "eat", "dogState": "busy", "anims": [{"animName": "eat"}]},
      {"identifier": "sad", "dogState": "busy", "anims": [{"animName": "sad"}]},
      {"identifier": "sleep_in", "dogState": "busy", "anims": [{"animName": "sleep_in"}]},
      {"identifier": "sleep_loop", "skipable": true, "dogState": "busy",
       "anims": [{"animName": "sleep_loop"}]},
      {"identifier": "sleep_out", "dogState": "busy", "anims": [{"animName": "sleep_out"}]}
    ]}
  ],
  "children": [
    {"name": "collider", "layer": 8, "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}
  ]
})";

}  // namespace

MinigameFixture::MinigameFixture() {
    auto& r = t.engine().components();
    // Types are registered before any JSON is loaded, since the loader can only build components
    // whose type names it knows. A test that uses a new component type in its JSON needs it
    // registered here as well.
    RegisterDogComponents(r);
    RegisterMinigameComponents(r);
    r.Register<FocusManager>();
    r.Register<engine::Camera>();
    r.Register<engine::BoxCollider>();
    r.Register<engine::Animation>();
    r.Register<engine::AudioSource>();
    r.Register<engine::ParticleSystem>();
    r.Register<engine::TapRecognizer>();
    r.Register<engine::DragRecognizer>();
    r.Register<engine::SwipeRecognizer>();
    engine::SingleInstance<MinigameHost>::Of(t.engine()).Set(host, life_);
    engine::SingleInstance<InventoryPanel>::Of(t.engine()).Set(panel, life_);

    engine::World& w = t.world();
    w.CreateObject("focus").AddComponent<FocusManager>();
    engine::SceneObject& camera = w.CreateObject("MainCamera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    engine::SceneObject* puppy = t.engine().loader().InstantiateText(kPuppy, "puppy");
    // A fatal assertion cannot be used in a constructor, so this one only records the failure. The
    // code below must therefore cope with a missing puppy, and dog then stays null.
    EXPECT_NE(puppy, nullptr);
    dog = puppy ? puppy->GetComponent<Dog>() : nullptr;
    if (dog)
        engine::SingleInstance<Dog>::Of(t.engine()).Set(*dog);
    t.Frames(1);
}

// Members are destroyed in reverse order of declaration: life_, which the host and panel were
// registered with, goes first, then the panel and the host, and the engine last. Keep life_ below
// them in the class.
MinigameFixture::~MinigameFixture() = default;

// Objects without a minigame, such as garden areas or piles, leave the listener as it is. Making a
// second minigame takes the dog's events away from the first, so a test with two of them drives
// the newer one.
engine::SceneObject& MinigameFixture::Make(const std::string& json) {
    engine::SceneObject* made = t.engine().loader().InstantiateText(json, "minigame");
    if (!made)
        throw std::runtime_error("cannot make " + json);
    // As the minigame switch does: the new minigame hears the dog's events (without a listener
    // the dog's animation queue stands still).
    if (IMinigame* minigame = made->GetComponent<IMinigame>())
        engine::SingleInstance<DogEventListener>::Of(t.engine()).Set(*minigame);
    return *made;
}

}  // namespace game
