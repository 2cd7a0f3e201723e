/*
 * Drives the dog's animation queue with one-second test clips and checks which set plays, which
 * one waits and what the active minigame hears. A request goes in through AddAnimation and becomes
 * current either at once or in a later frame; the clip's end and its events then travel through
 * the queue to the listener registered in SingleInstance<DogEventListener>. The fixture builds the
 * dog, fills in its sets and registers a recording listener before each test. Tests then step
 * frames by hand and compare the recorded calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/DogEvents.h"
#include "base/ParticleEffects.h"
#include "dog/AnimationQueue.h"
#include "dog/Dog.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// Stands for the active minigame: records what the dog tells it.
class RecordingMinigame : public engine::Component, public DogEventListener {
    ENGINE_COMPONENT(RecordingMinigame)
  public:
    std::vector<std::string> calls;
    // The name of the set that the queue falls back to once nothing else is left to play; Use
    // fills it in.
    std::string idleAnimation;
    std::string_view IdleAnimation() const override { return idleAnimation; }
    void OnIdleAnimation() override { calls.push_back("idle"); }
    void OnActionStart() override { calls.push_back("start"); }
    void OnActionComplete() override { calls.push_back("complete"); }
    // The id is the name of the clip that ended, not of its set: the set "wave" is reported as
    // "done:edit_wave".
    void OnAnimationComplete(std::string_view id) override {
        calls.push_back("done:" + std::string(id));
    }
};

// These subclasses differ in the listener interfaces they add, and that decides which events reach
// them. This one has no WakeUpListener, for example, so OnWakeUp leaves its calls empty.
class CareRoom : public RecordingMinigame, public GiftCollectedListener, public SleepInListener {
  public:
    void OnGiftCollected() override { calls.push_back("gift"); }
    void OnSleepIn() override { calls.push_back("sleepIn"); }
};
class Bedroom : public RecordingMinigame, public SleepInListener, public WakeUpListener {
  public:
    void OnSleepIn() override { calls.push_back("sleepIn"); }
    void OnWakeUp() override { calls.push_back("wakeUp"); }
};
// Adds no method of its own: with this interface as a base, posing and dancing both arrive as a
// plain OnActionComplete, recorded as "complete".
class Garden : public RecordingMinigame, public PoseAndDanceCompleteAction {};
class Dressing : public RecordingMinigame, public PosingListener {
  public:
    void OnPosing() override { calls.push_back("posing"); }
};
class Disco : public RecordingMinigame, public DanceFinishedListener {
  public:
    void OnDanceFinished() override { calls.push_back("dance"); }
};

// Takes the weight before the fade, although the struct is filled with the fade first. Anim("eat",
// 3) therefore means weight 3 and no fade.
AnimationInstance Anim(std::string name, int weight = 1, float fade = 0) {
    return {std::move(name), fade, weight};
}

AnimationSet Set(std::string id, bool skipable, DogState state,
                 std::vector<AnimationInstance> anims) {
    return {std::move(id), skipable, state, std::move(anims)};
}

class AnimationQueueTest : public ::testing::Test {
  protected:
    AnimationQueueTest() {
        engine::SceneObject& dogObject = t.world().CreateObject("dog");
        animation = &dogObject.AddComponent<engine::Animation>();
        // There is no clip named "wave", only "edit_wave", so that the set "wave" below exercises
        // the fallback to the edit version.
        for (const char* name : {"idle", "eat", "wag", "lie", "run", "edit_wave"}) {
            // A clip lasts one second and plays once, so the 11 frames of 0.1 s used in the tests
            // carry it past its end.
            auto clip = std::make_shared<engine::AnimationClip>(name, 1.0f, engine::WrapMode::Once);
            if (std::string_view(name) == "lie")
                clip->AddEvent({0.5f, "SetSkippable", "", 0, 0, ""});
            animation->AddClip(clip);
        }
        auto q = std::make_unique<AnimationQueue>();
        // The second value says whether a set may be interrupted. "mixed" draws eat and wag at 3
        // to 1 and must never draw run, whose weight is 0; "empty" and "weightless" leave nothing
        // to draw and must be refused.
        q->anims = {
            Set("idle", true, DogState::idle, {Anim("idle")}),
            Set("eat", false, DogState::busy, {Anim("eat")}),
            Set("lie", false, DogState::busy, {Anim("lie")}),
            Set("wag", true, DogState::waitingForItem, {Anim("wag")}),
            Set("run", false, DogState::busy, {Anim("run")}),
            Set("mixed", true, DogState::busy, {Anim("eat", 3), Anim("wag", 1), Anim("run", 0)}),
            Set("wave", true, DogState::busy, {Anim("wave")}),
            Set("empty", true, DogState::busy, {}),
            Set("weightless", true, DogState::busy, {Anim("eat", 0)}),
        };
        queue = static_cast<AnimationQueue*>(&dogObject.AddComponent(std::move(q)));
        dog = &dogObject.AddComponent<Dog>();
        Use(t.world().CreateObject("minigame").AddComponent<RecordingMinigame>());
    }

    // Makes `m` the listener that the queue reports to, in place of the one before. Its idle
    // animation has to name a set in the table above, or the fallback to idle would find nothing
    // to play.
    void Use(RecordingMinigame& m) {
        minigame = &m;
        minigame->idleAnimation = "idle";
        engine::SingleInstance<DogEventListener>::Of(t.engine()).Set(m);
    }

    // Plays `id` as the current set (through a frame, as the first request waits).
    void Start(std::string_view id, bool looped = false) {
        // Without the stop, a non-skippable set left by an earlier round would hold the new one
        // back.
        queue->StopAnimation();
        queue->AddAnimation(id, looped);
        t.Frames(1, 0.1f);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_EQ(current(), id);
    }

    // "-" stands for no current set, so tests can compare names without first checking for null.
    std::string current() const {
        return queue->GetCurrentSet() ? queue->GetCurrentSet()->identifier : "-";
    }
    std::string next() const { return queue->GetNextSet() ? queue->GetNextSet()->identifier : "-"; }
    // Names the clip drawn from the set, which can differ from both the set's name and the name
    // written in the table, as with "edit_wave".
    std::string clip() const {
        return queue->GetCurrentAnim() ? queue->GetCurrentAnim()->animName : "-";
    }

    testing_support::TestEngine t;
    engine::Animation* animation = nullptr;
    AnimationQueue* queue = nullptr;
    Dog* dog = nullptr;
    RecordingMinigame* minigame = nullptr;
};

TEST_F(AnimationQueueTest, FirstRequestWaitsForTheNextFrame) {
    queue->AddAnimation("eat", false);
    EXPECT_EQ(current(), "-");
    EXPECT_EQ(next(), "eat");
    // One frame promotes the waiting set: its state goes to the dog and its clip starts.
    t.Frames(1, 0.1f);
    EXPECT_EQ(current(), "eat");
    EXPECT_EQ(dog->GetState(), DogState::busy);
    EXPECT_TRUE(animation->IsPlaying("eat"));
}

TEST_F(AnimationQueueTest, RequestsWaitReplaceOrAreDropped) {
    struct Case {
        const char* playing;
        const char* waiting;  // "" = nothing waits
        bool skippableNow;    // SetSkippable reached before the request
        const char* request;
        const char* expectCurrent;
        const char* expectNext;
    };
    const Case cases[] = {
        {"eat", "", false, "wag", "eat", "wag"},     // waits
        {"eat", "wag", false, "run", "eat", "run"},  // replaces a skippable waiting set
        {"eat", "run", false, "wag", "eat", "run"},  // a non-skippable waiting set stays
        {"wag", "", false, "eat", "eat", "-"},       // a skippable set is interrupted
        {"eat", "", true, "wag", "wag", "-"},        // also after SetSkippable
        {"eat", "run", true, "wag", "eat", "run"},   // but not past a non-skippable waiter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playing) + "/" + c.waiting + "/" + c.request);
        Start(c.playing);
        if (*c.waiting)
            queue->AddAnimation(c.waiting, false);
        // This has to come after the waiting set was added. Were "eat" already skippable, adding
        // "run" would interrupt it at once instead of leaving "run" to wait, and the last row
        // could not be set up.
        if (c.skippableNow)
            queue->SetSkippable();
        // No frame runs between the request and the checks, so an interruption has to happen
        // inside AddAnimation itself.
        queue->AddAnimation(c.request, false);
        EXPECT_EQ(current(), c.expectCurrent);
        EXPECT_EQ(next(), c.expectNext);
    }
}

TEST_F(AnimationQueueTest, SetSkippableEventFromTheClip) {
    Start("lie");
    queue->AddAnimation("wag", false);
    EXPECT_EQ(current(), "lie");  // waits: not skippable yet
    t.Frames(5, 0.1f);            // the clip passes its SetSkippable event at 0.5 s
    EXPECT_TRUE(queue->IsCurrentSetSkipable());
    // "wag" may still be waiting here, but it is skippable and so does not bar "eat" the way a
    // waiting "run" would.
    queue->AddAnimation("eat", false);
    EXPECT_EQ(current(), "eat");
}

TEST_F(AnimationQueueTest, LoopedSetReplaysUntilARequestReplacesIt) {
    Start("eat", true);
    // Drops what Start caused, so that the exact comparison below sees the replay alone.
    minigame->calls.clear();
    t.Frames(11, 0.1f);  // one second: the clip ends and the set starts again
    EXPECT_EQ(current(), "eat");
    // One entry and no "idle": a looped set reports its clip's end and starts over without going
    // through the idle fallback.
    EXPECT_EQ(minigame->calls, std::vector<std::string>{"done:eat"});
    queue->AddAnimation("wag", false);
    EXPECT_EQ(next(), "wag");
    // "eat" is not skippable, so "wag" has to wait for the end of the clip; 1.1 s is enough to
    // reach it from any point.
    t.Frames(11, 0.1f);
    EXPECT_EQ(current(), "wag");
    EXPECT_FALSE(queue->IsCurrentLooped());
    // Not looped: after its end the minigame's idle set follows, and the dog is idle.
    t.Frames(11, 0.1f);
    EXPECT_EQ(current(), "idle");
    EXPECT_EQ(minigame->calls.back(), "idle");
}

TEST_F(AnimationQueueTest, LoopedSetDrawsAfreshEachTime) {
    Start("mixed", true);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 40; ++i) {
        ++drawn[clip()];
        // Each pass runs past the end of a one-second clip, so a new draw happens before the next
        // count. At 3 to 1, the chance that 40 draws miss "wag" altogether is 0.75 to the power of
        // 40, about 1 in 100,000.
        t.Frames(11, 0.1f);
        ASSERT_EQ(current(), "mixed");
    }
    EXPECT_EQ(drawn.size(), 2u);  // both drawable clips, never the one of weight 0
    EXPECT_EQ(drawn.count("run"), 0u);
}

TEST_F(AnimationQueueTest, WeightedChoiceIsThreeToOne) {
    // A fixed seed makes the draws the same on each run, so the tolerance below cannot fail now
    // and then by chance.
    t.engine().random().Seed(1234);
    Start("wag");
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        queue->AddAnimation("mixed", false);  // skippable: starts at once, drawing anew
        ++drawn[clip()];
    }
    EXPECT_EQ(drawn["run"], 0);
    const double ratio = static_cast<double>(drawn["eat"]) / drawn["wag"];
    // About 3000 to 1000 is expected. The tolerance admits between 931 and 1081 draws of "wag" out
    // of 4000: 1081 gives 2919 / 1081, about 2.70, and 931 gives about 3.30.
    EXPECT_NEAR(ratio, 3.0, 0.3);
}

TEST_F(AnimationQueueTest, StopReportsTheEndAndFallsBackToIdle) {
    Start("eat", true);
    minigame->calls.clear();
    queue->StopAnimation();
    // The stop takes effect without a frame; the fallback to idle needs the next one.
    EXPECT_EQ(current(), "-");
    EXPECT_FALSE(animation->isPlaying());
    t.Frames(1, 0.1f);
    // The end of the old clip is reported before the idle notice. The extra parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ((std::vector<std::string>{"done:eat", "idle"}), minigame->calls);
    EXPECT_EQ(current(), "idle");
    // The loop flag of the stopped "eat" must not carry over to the idle set.
    EXPECT_FALSE(queue->IsCurrentLooped());
    // After a stop the next request plays at once, even a non-skippable one.
    queue->StopAnimation();
    queue->AddAnimation("run", false);
    EXPECT_EQ(current(), "run");
}

TEST_F(AnimationQueueTest, MissingClipFallsBackToItsEditVersion) {
    Start("wave");
    EXPECT_EQ(clip(), "edit_wave");
    EXPECT_TRUE(animation->IsPlaying("edit_wave"));
    t.Frames(11, 0.1f);
    // The last entry is the "idle" notice that follows the clip's end, so the report is the one
    // before it.
    EXPECT_EQ(minigame->calls.end()[-2], "done:edit_wave");
}

TEST_F(AnimationQueueTest, UnplayableRequestsAreLoggedAndChangeNothing) {
    struct Case {
        const char* id;
        const char* message;
    };
    const Case cases[] = {
        {"nope", "animation identifier not found: nope"},
        {"empty", "no animations defined in this set"},
        {"weightless", "no animations defined in this set"},
    };
    // "wag" is skippable, so a playable request would replace it at once. That it stays current
    // shows that the request was refused.
    Start("wag");
    for (const Case& c : cases) {
        // A fresh capture for each row: "empty" and "weightless" expect the same text, and a
        // shared one would let the first message satisfy the second check.
        engine::ScopedLogCapture log;
        queue->AddAnimation(c.id, false);
        EXPECT_TRUE(log.Contains(c.message)) << c.id;
        EXPECT_EQ(current(), "wag");
        EXPECT_EQ(next(), "-");
    }
}

TEST_F(AnimationQueueTest, NothingHappensWithoutAMinigame) {
    // With no listener registered the request is kept rather than dropped: it still waits after
    // three frames.
    engine::SingleInstance<DogEventListener>::Of(t.engine()).Clear();
    queue->AddAnimation("eat", false);
    t.Frames(3, 0.1f);
    EXPECT_EQ(current(), "-");
    EXPECT_EQ(next(), "eat");
}

TEST_F(AnimationQueueTest, EventsReachTheActiveMinigameByClass) {
    struct Case {
        const char* event;
        RecordingMinigame* (*make)(engine::SceneObject&);
        std::vector<std::string> heard;
    };
    // The tag only carries the type to decltype; its value is not used. The unary plus turns the
    // lambda, which captures nothing, into the plain function pointer that the table stores.
    auto make = [](auto tag) {
        using T = decltype(tag);
        return +[](engine::SceneObject& o) -> RecordingMinigame* { return &o.AddComponent<T>(); };
    };
    // The same event can end in three ways. OnPosing is heard as "posing" by Dressing, as
    // "complete" by Garden through its extra interface, and not at all by Disco.
    const Case cases[] = {
        {"OnActionStart", make(RecordingMinigame{}), {"start"}},
        {"OnActionComplete", make(RecordingMinigame{}), {"complete"}},
        {"OnGetGift", make(CareRoom{}), {"gift"}},
        {"OnGetGift", make(Bedroom{}), {}},
        {"OnSleepIn", make(CareRoom{}), {"sleepIn"}},
        {"OnSleepIn", make(Bedroom{}), {"sleepIn"}},
        {"OnSleepIn", make(Garden{}), {}},
        {"OnWakeUp", make(Bedroom{}), {"wakeUp"}},
        {"OnWakeUp", make(CareRoom{}), {}},
        {"OnPosing", make(Dressing{}), {"posing"}},
        {"OnPosing", make(Garden{}), {"complete"}},
        {"OnPosing", make(Disco{}), {}},
        {"OnDanceFinished", make(Disco{}), {"dance"}},
        {"OnDanceFinished", make(Garden{}), {"complete"}},
        {"OnDanceFinished", make(Dressing{}), {}},
    };
    for (const Case& c : cases) {
        engine::SceneObject& o = t.world().CreateObject(c.event);
        RecordingMinigame* m = c.make(o);
        Use(*m);
        engine::AnimationEventData data{0, c.event, "", 0, 0, ""};
        engine::AnimationEvent event{&data, nullptr, nullptr};
        // True means that the queue knows the event's name, not that somebody listened: rows with
        // an empty list expect it too. Only the unknown "Jump" below yields false.
        EXPECT_TRUE(queue->OnAnimationEvent(event));
        EXPECT_EQ(m->calls, c.heard) << c.event;
    }
    engine::AnimationEventData unknown{0, "Jump", "", 0, 0, ""};
    EXPECT_FALSE(queue->OnAnimationEvent({&unknown, nullptr, nullptr}));
}

TEST_F(AnimationQueueTest, ParticleAndSoundEvents) {
    engine::ScopedLogCapture log;
    // The fields after the name are text, float, int and asset path: effects take their name from
    // the text, sounds their volume from the float and their clip from the path.
    engine::AnimationEventData data[] = {
        {0, "StartParticleEffect", "hearts", 0, 0, ""},
        {0, "StartParticleEffect", "", 0, 0, ""},
        {0, "OnPlaySound", "", 0.5f, 0, "audio/dog/bark.wav"},
        {0, "OnPlaySound", "", 0.5f, 0, "textures/dog/beagle.png"},
    };
    for (auto& d : data)
        queue->OnAnimationEvent({&d, nullptr, nullptr});
    // The effect was asked for by its name (the test has no effect templates).
    EXPECT_TRUE(log.Contains("Particle effect 'hearts' not found", engine::LogLevel::Warning));
    // An event without an effect name is passed over without a lookup, so no warning with an empty
    // name appears.
    EXPECT_FALSE(log.Contains("Particle effect ''"));
    // Of the two sound events only the one with a .wav path is recorded; the one that points to a
    // picture leaves no entry.
    ASSERT_EQ(queue->soundsPlayed().size(), 1u);
    EXPECT_EQ(queue->soundsPlayed()[0].clip, "audio/dog/bark.wav");
    EXPECT_FLOAT_EQ(queue->soundsPlayed()[0].volumeScale, 0.5f);
}

TEST_F(AnimationQueueTest, AnAnimationsEffectAppearsAtThePuppyWithItsOwnTurn) {
    // The effect's template is built from these component types, so they are registered before the
    // event asks for it.
    t.engine().components().Register<engine::ParticleSystem>();
    t.engine().components().Register<engine::MaterialList>();
    t.engine().Service<ParticleEffects>().SetTemplates(
        {engine::TemplateRef{"templates/effects/particle_sleep.json"}});
    queue->transform().SetPosition({0.5f, 0.1f, 2});
    queue->transform().SetRotation(engine::Quat(glm::radians(engine::Vec3{0, 180, 0})));
    engine::AnimationEventData data{0, "StartParticleEffect", "particle_sleep", 0, 0, ""};
    ASSERT_TRUE(queue->OnAnimationEvent({&data, nullptr, nullptr}));
    const auto* effect = t.world().FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    const engine::Vec3 at = effect->transform().position();
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.y, 0.1f);
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    // Where the effect's own z axis points in the world: up, to within about 8 degrees, as the
    // cosine must exceed 0.99. The dog's half turn alone would send that axis to (0, 0, -1) and
    // give up.y = 0.
    const engine::Vec3 up = effect->transform().rotation() * engine::Vec3{0, 0, 1};
    EXPECT_GT(up.y, 0.99f);
}

}  // namespace
}  // namespace game
