/*
 * Tests clips and their playback: which events arrive, in which order and frame, how curves pose
 * objects, and how clip files are read or refused. The fixture puts an Animation and a Recorder on
 * one object; advancing the Animation moves its playheads, poses the object and its children, and
 * sends the events passed on the way to the Recorder, which logs them. Time moves either through
 * engine frames or through direct calls of Advance, which give exact control over the step. The
 * last tests need no playback and work on curve sampling and clip data alone.
 */
#include "platform/animation/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/animation/AnimationEvent.h"
#include "support/TestSupport.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationEventData;
using engine::Vec3;
using engine::WrapMode;

// One delivered event. The names are copied, so an entry stays valid when its clip is replaced or
// gone.
struct Heard {
    std::string clip;
    std::string function;
    std::int64_t frame;
};

// Records every event with the frame it arrived in.
class Recorder : public engine::Component, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(Recorder)
  public:
    // The event is logged before onEvent runs, so an event whose handler restarts the playback is
    // still found in the list, ahead of anything the handler sets off.
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        heard.push_back(
            {e.clip->name(), std::string(e.functionName()), engine::Engine::Current().frame()});
        if (onEvent)
            onEvent(e);
        return true;
    }
    std::vector<std::string> Functions() const {
        std::vector<std::string> out;
        for (const Heard& h : heard)
            out.push_back(h.function);
        return out;
    }
    std::vector<Heard> heard;
    // Empty unless a test sets it; it lets a test act from inside the delivery of an event.
    std::function<void(const engine::AnimationEvent&)> onEvent;
};

// Event times are in seconds from the clip's start. An event may lie exactly on the start or the
// end, as the loop test needs.
std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, WrapMode wrap,
                                        std::vector<std::pair<float, std::string>> events) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    for (auto& [time, function] : events) {
        AnimationEventData e;
        e.time = time;
        e.functionName = function;
        clip->AddEvent(e);
    }
    return clip;
}

class AnimationTest : public ::testing::Test {
  protected:
    // The members are initialised in the order of their declaration: the engine first, then the
    // object in its world, then the components on that object. Changing the declarations' order
    // would use references before they are bound.
    AnimationTest()
        : dog(t.world().CreateObject("dog")),
          animation(dog.AddComponent<Animation>()),
          recorder(dog.AddComponent<Recorder>()) {}

    testing_support::TestEngine t;
    engine::SceneObject& dog;
    Animation& animation;
    Recorder& recorder;
};

TEST_F(AnimationTest, EventsArriveInTheFrameTheirTimeIsReachedOncePerLoop) {
    // Frames of 0.1 s: the playhead is at 0.1 after frame 1, 0.2 after frame 2, ...
    animation.AddClip(MakeClip("wag", 1.0f, WrapMode::Loop,
                               {{0.0f, "start"}, {0.25f, "quarter"}, {1.0f, "end"}}));
    animation.Play("wag");
    // 25 frames of 0.1 s make 2.5 s, which is two whole passes with three events each and half of
    // a third with "start" and "quarter", eight events in all. "start" at 0.0 arrives with the
    // first step although the playhead begins right on it.
    t.Frames(25, 0.1f);
    std::vector<std::string> expected = {"start",   "quarter", "end",   "start",
                                         "quarter", "end",     "start", "quarter"};
    EXPECT_EQ(recorder.Functions(), expected);
    // "quarter" at 0.25 is reached in the step from 0.2 to 0.3, frame 3 (the engine counts from
    // 1); "end" of the first pass and "start" of the second share the step that crosses 1.0.
    ASSERT_GE(recorder.heard.size(), 4u);
    // "start" comes in the first frame and "quarter" in the third, hence a distance of 2.
    EXPECT_EQ(recorder.heard[1].frame - recorder.heard[0].frame, 2);
    EXPECT_EQ(recorder.heard[2].frame, recorder.heard[3].frame);
    EXPECT_TRUE(animation.IsPlaying("wag"));
}

TEST_F(AnimationTest, OneLargeStepDeliversEveryPassInOrder) {
    animation.AddClip(MakeClip("tick", 0.1f, WrapMode::Loop, {{0.05f, "a"}, {0.08f, "b"}}));
    animation.Play("tick");
    // Three passes use 0.30 s and leave 0.06 s for the fourth. That reaches "a" at 0.05 but not
    // "b" at 0.08, which makes seven events.
    animation.Advance(0.36f);  // three passes and a bit of the fourth
    std::vector<std::string> expected = {"a", "b", "a", "b", "a", "b", "a"};
    EXPECT_EQ(recorder.Functions(), expected);
}

TEST_F(AnimationTest, WrapModesDecideEndAndPassDirection) {
    // What 25 steps of 0.1 s, or 2.5 s, do to a clip of 1 s in one wrap mode.
    struct Case {
        WrapMode wrap;
        bool playingAfter;
        std::vector<std::string> events;
    };
    // Once and ClampForever both deliver each event a single time, but a clamped clip still counts
    // as playing after its end. Loop gets half-way into its third pass, past 0.2 but not 0.8.
    // PingPong turns at 1 s, meets "late" at 1.2 s and "early" at 1.8 s, turns again at 2 s and
    // meets "early" at 2.2 s.
    const Case cases[] = {
        {WrapMode::Once, false, {"early", "late"}},
        {WrapMode::ClampForever, true, {"early", "late"}},
        {WrapMode::Loop, true, {"early", "late", "early", "late", "early"}},
        // Forwards, backwards, forwards: the backward pass meets "late" first.
        {WrapMode::PingPong, true, {"early", "late", "late", "early", "early"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        recorder.heard.clear();
        // Each case uses the same clip name, so adding the clip replaces the one of the case
        // before, and Play starts it from the beginning.
        animation.AddClip(MakeClip("clip", 1.0f, c.wrap, {{0.2f, "early"}, {0.8f, "late"}}));
        animation.Play("clip");
        for (int i = 0; i < 25; ++i)
            animation.Advance(0.1f);
        EXPECT_EQ(recorder.Functions(), c.events);
        EXPECT_EQ(animation.IsPlaying("clip"), c.playingAfter);
    }
}

TEST_F(AnimationTest, CrossFadeBlendsPosesAndBothClipsDeliverWhileTheOldOneFades) {
    // The tail is a child of the animated object, so the curve path "tail" leads to it.
    engine::SceneObject& tail = t.world().CreateObject("tail", &dog);
    // Both clips hold the tail still, at x = 0 and at x = 2. The x seen during the fade therefore
    // depends on the weights alone and not on the playheads.
    auto from = MakeClip("walk", 1.0f, WrapMode::Loop, {{0.05f, "step"}, {0.15f, "late step"}});
    from->AddPositionKey("tail", 0, Vec3(0, 0, 0));
    from->AddPositionKey("tail", 1, Vec3(0, 0, 0));
    auto to = MakeClip("sit", 1.0f, WrapMode::Once, {{0.05f, "sit down"}});
    to->AddPositionKey("tail", 0, Vec3(2, 0, 0));
    to->AddPositionKey("tail", 1, Vec3(2, 0, 0));
    animation.AddClip(from);
    animation.AddClip(to);
    animation.Play("walk");
    // This small step puts walk's playhead at 0.01, ahead of sit's when the fade begins. It is the
    // reason why "step" is reached after 0.04 of the next 0.1 s and "sit down" after 0.05.
    animation.Advance(0.01f);
    recorder.heard.clear();

    animation.CrossFade("sit", 0.2f);
    animation.Advance(0.1f);  // half-way: both at weight 0.5
    // 0.5 * 0 + 0.5 * 2 = 1.
    EXPECT_NEAR(tail.transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_TRUE(animation.IsPlaying("walk"));
    // Walk moves from 0.11 to 0.21 in this step and passes 0.15, so its last event is delivered in
    // the very step that ends the fade.
    animation.Advance(0.1f);  // faded out now
    EXPECT_NEAR(tail.transform().localPosition().x, 2.0f, 1e-4f);
    EXPECT_FALSE(animation.IsPlaying("walk"));
    EXPECT_TRUE(animation.IsPlaying("sit"));
    // "step" (walk at 0.05, reached at 40 % of the first step) comes before "sit down" (sit at
    // 0.05, reached half-way); "late step" at walk's 0.15 still arrives during the fade.
    std::vector<std::string> expected = {"step", "sit down", "late step"};
    EXPECT_EQ(recorder.Functions(), expected);
}

TEST_F(AnimationTest, StopAndRestartFromAReceiverDropTheRestOfTheOldPlay) {
    animation.AddClip(MakeClip("bark", 1.0f, WrapMode::Once, {{0.1f, "first"}, {0.2f, "second"}}));
    // The handler runs in the middle of Advance, so Play is called on an Animation that is still
    // working through the events of its step.
    recorder.onEvent = [&](const engine::AnimationEvent& e) {
        if (e.functionName() == "first")
            animation.Play("bark");  // restarted: "second" of this step belongs to the old play
    };
    animation.Play("bark");
    // The step covers both events of the old play, at 0.1 and 0.2. After the restart the remaining
    // 0.2 s are not given to the new play either, or its own "first" at 0.1 would be heard in the
    // same call.
    animation.Advance(0.3f);
    std::vector<std::string> expected = {"first"};
    EXPECT_EQ(recorder.Functions(), expected);
    // With the handler still in place, "first" would restart the clip again and "second" would not
    // arrive.
    recorder.onEvent = nullptr;
    animation.Advance(0.3f);  // the new play from its start
    expected = {"first", "first", "second"};
    EXPECT_EQ(recorder.Functions(), expected);
}

TEST_F(AnimationTest, CurvesMoveChildrenByPathAndTimesAreReported) {
    engine::SceneObject& head = t.world().CreateObject("head", &dog);
    engine::SceneObject& nose = t.world().CreateObject("nose", &head);
    auto clip = std::make_shared<AnimationClip>("nod", 2.0f, WrapMode::Once);
    // A path names each object on the way down from the animated one, so "head/nose" is the nose
    // below the head. The empty path further down is the animated object itself.
    clip->AddPositionKey("head/nose", 0, Vec3(0, 0, 0));
    clip->AddPositionKey("head/nose", 2, Vec3(0, 4, 0));
    clip->AddRotationKey("head", 0, engine::QuatFromEuler({0, 0, 0}));
    clip->AddRotationKey("head", 2, engine::QuatFromEuler({0, 90, 0}));
    clip->AddScaleKey("", 0, Vec3(1, 1, 1));
    clip->AddScaleKey("", 2, Vec3(3, 3, 3));
    animation.AddClip(clip);
    animation.Play("nod");
    // Half of the 2 s have passed, so each curve is midway between its two keys: 4 becomes 2, 90
    // degrees become 45, and the scale between 1 and 3 becomes 2.
    animation.Advance(1.0f);
    EXPECT_NEAR(nose.transform().localPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(head.transform().localEulerAngles().y, 45.0f, 1e-2f);
    EXPECT_NEAR(dog.transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(animation.State("nod")->normalizedTime(), 0.5f, 1e-5f);
    animation.State("nod")->SetSpeed(2.0f);
    // At double speed 0.25 s count as 0.5 s, which takes the clip from 1.0 to 1.5.
    animation.Advance(0.25f);
    EXPECT_NEAR(animation.State("nod")->time(), 1.5f, 1e-5f);
}

TEST_F(AnimationTest, CurvesFollowAReplacedClipAndARecreatedTarget) {
    engine::SceneObject& ear = t.world().CreateObject("ear", &dog);
    engine::SceneObject& paw = t.world().CreateObject("paw", &dog);
    // A curve with a single key holds its value at all times, so whichever object the clip finds
    // stands at x = 5 after any step.
    auto wiggle = [](std::string path) {
        auto clip = std::make_shared<AnimationClip>("wiggle", 1.0f, WrapMode::Loop);
        clip->AddPositionKey(path, 0, Vec3(5, 0, 0));
        return clip;
    };
    animation.AddClip(wiggle("ear"));
    animation.Play("wiggle");
    animation.Advance(0.1f);
    EXPECT_EQ(ear.transform().localPosition().x, 5.0f);

    // The same name and the same number of curves, but another object.
    animation.AddClip(wiggle("paw"));
    // If the target found for the first clip were kept, the ear would go on being moved and the
    // paw would stay where it is.
    animation.Play("wiggle");
    animation.Advance(0.1f);
    EXPECT_EQ(paw.transform().localPosition().x, 5.0f);

    // The posed object goes and another one of that name takes its place.
    t.world().Destroy(paw);
    // The destruction is carried out here and not left for later, so the old paw is gone before
    // its successor is created.
    t.world().FlushDestroyed();
    engine::SceneObject& newPaw = t.world().CreateObject("paw", &dog);
    // Play is not called again: the clip that is already running has to find the new object by
    // itself.
    animation.Advance(0.1f);
    EXPECT_EQ(newPaw.transform().localPosition().x, 5.0f);
}

TEST_F(AnimationTest, ClipsComeFromDataFilesThroughTheCache) {
    testing_support::TempDir data;
    engine::files::CreateFolders(data.path() / "animations");
    ASSERT_TRUE(engine::files::AtomicReplace(data.path() / "animations/bounce.json", R"({
        "length": 0.5, "wrapMode": "Loop",
        "curves": [{"path": "", "property": "position",
                    "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]}]}],
        "events": [{"time": 0.25, "function": "OnPlaySound", "object": "audio/boing.wav",
                    "float": 0.5, "int": 3, "string": "x"}]})"));
    // A second engine is set up here because the data folder is part of the configuration it is
    // built with. The clip's path in the object text is relative to that folder.
    engine::EngineConfig config;
    config.dataDir = data.path();
    testing_support::TestEngine local(config);
    // The object text names its components by type, and the loader can create only types that are
    // registered.
    local.engine().components().Register<Animation>();
    local.engine().components().Register<Recorder>();
    engine::SceneObject* jumper = local.engine().loader().InstantiateText(
        R"({"name": "jumper", "components": [{"type": "Animation",
            "clip": "animations/bounce.json"}, {"type": "Recorder"}]})",
        "test");
    ASSERT_NE(jumper, nullptr);
    auto* player = jumper->GetComponent<Animation>();
    auto* heard = jumper->GetComponent<Recorder>();
    ASSERT_TRUE(player && heard);
    EXPECT_TRUE(player->HasClip("bounce"));    // named after its file
    EXPECT_TRUE(player->IsPlaying("bounce"));  // played automatically
    // Only the pointer is kept and it is read after the callback has returned. This relies on the
    // data belonging to the clip, which the player still holds, and not to the single delivery.
    const engine::AnimationEventData* seen = nullptr;
    heard->onEvent = [&](const engine::AnimationEvent& e) { seen = e.data; };
    // The step passes the event at 0.25 and ends at 0.3 of 0.5 s, which is 0.6 of the way from y =
    // 0 to y = 1.
    player->Advance(0.3f);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->functionName, "OnPlaySound");
    EXPECT_EQ(seen->objectReferenceParameter, "audio/boing.wav");
    EXPECT_FLOAT_EQ(seen->floatParameter, 0.5f);
    EXPECT_EQ(seen->intParameter, 3);
    EXPECT_EQ(seen->stringParameter, "x");
    EXPECT_NEAR(jumper->transform().localPosition().y, 0.6f, 1e-4f);
}

TEST(TransformCurveSampling, AKeptKeyGivesTheSameValuesAsASearchWhereverTheTimeJumps) {
    AnimationClip clip("hop", 3.0f, WrapMode::Loop);
    // The key at 1.0 is added twice, which gives a stretch of zero length between two keys. The
    // values follow time squared, so a wrong pair of keys shows up in x.
    for (float time : {0.0f, 0.5f, 1.0f, 1.0f, 2.0f, 3.0f})
        clip.AddPositionKey("", time, Vec3(time * time, time, 1));
    const engine::TransformCurve& curve = clip.curves().front();
    // The key at which the last sampling ended, offered to the next one as the place to begin. It
    // may only save work and must not change a result.
    std::size_t hint = 0;
    // On, across a repeated key, past the end, back to the start, before it, back into the middle.
    for (float time : {0.1f, 0.6f, 1.0f, 1.5f, 2.9f, 3.5f, 0.0f, -1.0f, 2.5f, 0.75f}) {
        const Vec3 searched = curve.SampleVector(time);
        // The values must match exactly, without a tolerance, since both ways have to arrive at
        // the same pair of keys.
        EXPECT_EQ(curve.SampleVector(time, hint), searched) << "at " << time;
        // The curve has six keys, so this index lies far outside and has to be noticed before it
        // is used.
        hint = 99;  // a key that was never there
        EXPECT_EQ(curve.SampleVector(time, hint), searched) << "at " << time;
    }
}

TEST(AnimationClipData, DamagedFilesAreRejectedWithAReason) {
    // The reason is the start of the expected message: the source's name, the path to the faulty
    // value within the JSON, and what is wrong with it.
    struct Case {
        const char* json;
        const char* reason;
    };
    // The cases go from the whole document down to single fields. An event at 2 s in a clip of 1 s
    // is refused because playback would not reach it. The last case shows that an unknown field is
    // an error too, so a misspelt name is not passed over in silence.
    const Case cases[] = {
        {"{", "bad.json: /: broken JSON"},
        {"[]", "bad.json: /: expected an object, got an array"},
        {R"({"wrapMode": "Loop"})", "bad.json: /length: is missing"},
        {R"({"length": -1})", "bad.json: /length: must not be negative"},
        {R"({"length": 1e12})", "bad.json: /length: must lie within -1e9 and 1e9"},
        {R"({"length": 1, "wrapMode": "Sometimes"})", "bad.json: /wrapMode: unknown value"},
        {R"({"length": 1, "curves": [{"property": "colour", "keys": [{"time": 0, "value": [0,0,0]}]}]})",
         "bad.json: /curves/0/property: unknown value 'colour'"},
        {R"({"length": 1, "curves": [{"keys": [{"time": 0, "value": [0,0,0]}]}]})",
         "bad.json: /curves/0/property: is missing"},
        {R"({"length": 1, "curves": [{"property": "scale", "keys": [{"time": 0, "value": [0,0]}]}]})",
         "bad.json: /curves/0/keys/0/value: expected an array of 3 numbers"},
        {R"({"length": 1, "curves": [{"property": "scale", "keys": []}]})",
         "bad.json: /curves/0/keys: must be a non-empty array"},
        {R"({"length": 1, "events": [{"time": 2, "function": "f"}]})",
         "bad.json: /events/0/time: must lie within the clip's length"},
        {R"({"length": 1, "events": [{"time": 0.5}]})",
         "bad.json: /events/0/function: must be a non-empty name"},
        {R"({"length": 1, "events": [{"time": 0.5, "function": "f", "int": 1e12}]})",
         "bad.json: /events/0/int: expected an integer, got a number"},
        {R"({"length": 1, "events": [{"time": 0.5, "function": "f", "int": 1.5}]})",
         "bad.json: /events/0/int: expected an integer"},
        {R"({"length": 1, "speed": 2})", "bad.json: /speed: unknown field 'speed'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::ScopedLogCapture log;
        const auto clip = AnimationClip::FromJson(c.json, "bad.json");
        // This has to stop the test on a clip that was accepted, because there would be no error
        // to read in the next line.
        ASSERT_FALSE(clip.ok());
        // The reason is searched for within the message, so the message may say more than the case
        // lists.
        EXPECT_NE(clip.error().message.find(c.reason), std::string::npos) << clip.error().message;
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::Error));
    }
}

}  // namespace
