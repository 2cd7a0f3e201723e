/*
 * Plays keyframe curves, parsed from JSON text, onto a test component and compares its fields with
 * values worked out by hand. The fixture puts the animation on a parent object and the driven
 * component on a child, so each curve must find its target by path. A test loads a clip, starts
 * it, advances the clock in fixed steps and reads the component directly. Log lines are captured
 * alongside, so a curve that failed to bind shows up as a message. The last test needs no engine
 * and checks only how the parser refuses bad curves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/animation/Animation.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

enum class LampMode { Off, Soft, Bright };

}  // namespace

// The specialization belongs to namespace engine, so the unnamed namespace is closed before it and
// opened again after. The names stand in the order of the enumerators: index 2 is Bright, and a
// mode added in the middle needs its name at the same position.
template <>
struct engine::EnumNames<LampMode> {
    static constexpr std::string_view names[] = {"Off", "Soft", "Bright"};
};

namespace {

// A component with one authored field of every kind a clip may drive.
class Lamp : public Component {
    ENGINE_COMPONENT(Lamp)
  public:
    // Has its own Fields, which is what lets a curve reach the number inside through the path
    // "glow/intensity".
    struct Glow {
        float intensity = 1;
        template <class V>
        void Fields(V& v) {
            v("intensity", intensity);
        }
    };
    Color color = Color::White();
    float alpha = 1;
    int steps = 0;
    bool lit = false;
    LampMode mode = LampMode::Off;
    Vec3 offset{0, 0, 0};
    Glow glow;
    // Text cannot be driven by a curve; a clip that names this field must be refused as not a
    // number.
    std::string label;

    // Clips address fields by the strings given here, not by the C++ names. The refusal test
    // relies on "brightness" being absent from this list.
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("alpha", alpha);
        v("steps", steps);
        v("lit", lit);
        v("mode", mode);
        v("offset", offset);
        v("glow", glow);
        v("label", label);
    }
};

// The engine is declared before the log capture, so it is built first and destroyed last. Lines
// logged while the engine starts up therefore do not reach the checks that expect an empty log.
struct PropertyAnimation : ::testing::Test {
    testing_support::TestEngine t;
    ScopedLogCapture log;
    SceneObject* root = nullptr;
    SceneObject* bulb = nullptr;
    Lamp* lamp = nullptr;
    Animation* animation = nullptr;

    void SetUp() override {
        root = &t.world().CreateObject("lamp");
        bulb = &t.world().CreateObject("bulb", root);
        lamp = &bulb->AddComponent<Lamp>();
        animation = &root->AddComponent<Animation>();
    }
    // The clip text must carry the name "glow", because that is the name started below. A failed
    // ASSERT leaves only this helper, and the calling test carries on after it.
    void Play(std::string_view json) {
        auto clip = AnimationClip::FromJson(json, "clip.json");
        ASSERT_TRUE(clip.ok()) << clip.error().message;
        animation->AddClip(std::make_shared<AnimationClip>(std::move(*clip)));
        ASSERT_TRUE(animation->Play("glow"));
    }
};

}  // namespace

TEST_F(PropertyAnimation, AColourFieldIsInterpolatedFromTheClipFile) {
    Play(R"({"name": "glow", "length": 1, "curves": [
        {"path": "bulb", "component": "Lamp", "field": "color",
         "keys": [{"time": 0, "value": [1, 0, 0, 1]}, {"time": 1, "value": [0, 0, 1, 0]}]}]})");
    // A quarter of the way, red has gone from 1 to 0.75, blue from 0 to 0.25 and alpha from 1 to
    // 0.75.
    animation->Advance(0.25f);
    EXPECT_NEAR(lamp->color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(lamp->color.b, 0.25f, 1e-5f);
    EXPECT_NEAR(lamp->color.a, 0.75f, 1e-5f);
    // Advance takes a step, not an absolute time: the clip now stands at 0.75, where red is 0.25.
    animation->Advance(0.5f);
    EXPECT_NEAR(lamp->color.r, 0.25f, 1e-5f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PropertyAnimation, TheActiveFlagSwitchesAtItsKeysAndIsNotBlended) {
    Play(R"({"name": "glow", "length": 1, "curves": [
        {"path": "bulb", "property": "active",
         "keys": [{"time": 0, "value": [1]}, {"time": 0.5, "value": [0]}, {"time": 0.9, "value": [1]}]}]})");
    // Still before the key at 0.5, so the flag keeps the 1 of the first key. A linear blend would
    // already be down to 0.2 here.
    animation->Advance(0.4f);
    EXPECT_TRUE(bulb->activeSelf());
    animation->Advance(0.2f);  // 0.6
    EXPECT_FALSE(bulb->activeSelf());
    // The clip never touches the lamp's own enabled flag; the lamp counts as inactive because its
    // object is switched off.
    EXPECT_FALSE(lamp->isActiveAndEnabled());
    animation->Advance(0.35f);  // 0.95: the inactive child is still found and switched on
    EXPECT_TRUE(bulb->activeSelf());
}

TEST_F(PropertyAnimation, EveryKindOfFieldTakesItsValue) {
    Play(R"({"name": "glow", "length": 1, "curves": [
        {"path": "bulb", "component": "Lamp", "field": "alpha",
         "keys": [{"time": 0, "value": [0]}, {"time": 1, "value": [1]}]},
        {"path": "bulb", "component": "Lamp", "field": "steps",
         "keys": [{"time": 0, "value": [0]}, {"time": 1, "value": [10]}]},
        {"path": "bulb", "component": "Lamp", "field": "lit",
         "keys": [{"time": 0, "value": [0]}, {"time": 0.5, "value": [1]}]},
        {"path": "bulb", "component": "Lamp", "field": "mode",
         "keys": [{"time": 0, "value": [0]}, {"time": 0.5, "value": [2]}]},
        {"path": "bulb", "component": "Lamp", "field": "offset",
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 4, 6]}]},
        {"path": "bulb", "component": "Lamp", "field": "glow/intensity",
         "keys": [{"time": 0, "value": [2]}, {"time": 1, "value": [4]}]},
        {"path": "bulb", "component": "Lamp", "field": "enabled",
         "keys": [{"time": 0, "value": [1]}, {"time": 0.5, "value": [0]}]}]})");
    // At 0.25 the floats are blended: offset.z is 6 * 0.25 = 1.5 and the intensity is 2 + (4 - 2)
    // * 0.25 = 2.5. The bool, the enum and the enabled flag keep their first key, as the integer
    // does.
    animation->Advance(0.25f);
    EXPECT_FLOAT_EQ(lamp->alpha, 0.25f);
    EXPECT_EQ(lamp->steps, 0);  // integers step: the key at 0 holds until the next
    EXPECT_FALSE(lamp->lit);
    EXPECT_EQ(lamp->mode, LampMode::Off);
    EXPECT_FLOAT_EQ(lamp->offset.z, 1.5f);
    EXPECT_FLOAT_EQ(lamp->glow.intensity, 2.5f);
    EXPECT_TRUE(lamp->enabled());
    // At 0.75 the keys at 0.5 have taken over. The enum key holds the enumerator's number, so 2
    // gives Bright.
    animation->Advance(0.5f);
    EXPECT_TRUE(lamp->lit);
    EXPECT_EQ(lamp->mode, LampMode::Bright);
    // "enabled" is not listed in Lamp::Fields, yet a curve can drive it: the key of 0 disables the
    // component itself.
    EXPECT_FALSE(lamp->enabled());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PropertyAnimation, ACrossFadeBlendsNumbersByWeight) {
    // Each clip holds one constant key, 0 in "dim" and 1 in "glow", so the blended alpha is equal
    // to the weight of "glow".
    for (const char* json : {
             R"({"name": "dim", "length": 1, "wrapMode": "Loop", "curves": [{"path": "bulb",
                "component": "Lamp", "field": "alpha", "keys": [{"time": 0, "value": [0]}]}]})",
             R"({"name": "glow", "length": 1, "wrapMode": "Loop", "curves": [{"path": "bulb",
                "component": "Lamp", "field": "alpha", "keys": [{"time": 0, "value": [1]}]}]})"}) {
        auto clip = AnimationClip::FromJson(json, "clip.json");
        ASSERT_TRUE(clip.ok());
        animation->AddClip(std::make_shared<AnimationClip>(std::move(*clip)));
    }
    animation->Play("dim");
    animation->Advance(0.1f);
    EXPECT_FLOAT_EQ(lamp->alpha, 0.0f);
    // The fade lasts 1 s, so after 0.25 s the weights are 0.75 and 0.25, and alpha is 0 * 0.75 + 1
    // * 0.25 = 0.25.
    animation->CrossFade("glow", 1.0f);
    animation->Advance(0.25f);
    EXPECT_NEAR(lamp->alpha, 0.25f, 1e-5f);
}

TEST_F(PropertyAnimation, AFieldThatCannotBeAnimatedIsReportedOnce) {
    // Each of the four curves fails for a different reason: an unknown field, a text field, two
    // numbers for a Vec3, and a component the object does not have. The clip itself still loads
    // and plays.
    Play(R"({"name": "glow", "length": 1, "wrapMode": "Loop", "curves": [
        {"path": "bulb", "component": "Lamp", "field": "brightness", "keys": [{"time": 0, "value": [1]}]},
        {"path": "bulb", "component": "Lamp", "field": "label", "keys": [{"time": 0, "value": [1]}]},
        {"path": "bulb", "component": "Lamp", "field": "offset", "keys": [{"time": 0, "value": [1, 2]}]},
        {"path": "bulb", "component": "Light", "field": "intensity", "keys": [{"time": 0, "value": [1]}]}]})");
    animation->Advance(0.1f);
    // The second step evaluates the same four curves again; the count stays at four only if each
    // problem is logged once and not on every frame.
    animation->Advance(0.1f);
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("Lamp.brightness on 'bulb': it has no such field"));
    EXPECT_TRUE(log.Contains("Lamp.label on 'bulb': the field is not a number"));
    EXPECT_TRUE(log.Contains("Lamp.offset on 'bulb': the keys have too few numbers"));
    EXPECT_TRUE(log.Contains("Light.intensity on 'bulb': the object has no Light"));
    // The curve with too few numbers is dropped whole: x and y are not written from the two
    // numbers it has.
    EXPECT_EQ(lamp->offset, Vec3(0, 0, 0));
}

TEST(PropertyClipData, DamagedCurvesAreRejectedWithAReason) {
    struct Case {
        const char* curve;
        const char* reason;
    };
    // Each text is one curve, wrapped below as the only one in a clip, which is why the expected
    // paths begin with /curves/0. The first key sets the count of numbers for its curve: with
    // three numbers and then one, the error points at keys/1.
    const Case cases[] = {
        {R"({"field": "alpha", "keys": [{"time": 0, "value": [1]}]})",
         "/curves/0/component: must name a component type"},
        {R"({"component": "Lamp", "keys": [{"time": 0, "value": [1]}]})",
         "/curves/0/field: must name a field of the component"},
        {R"({"component": "Lamp", "field": "alpha", "property": "scale", "keys": [{"time": 0, "value": [1]}]})",
         "/curves/0/property: a curve of a component field has no property"},
        {R"({"component": "Lamp", "field": "color", "keys": [{"time": 0, "value": [1, 1, 1, 1, 1]}]})",
         "/curves/0/keys/0/value: expected an array of 1 to 4 numbers"},
        {R"({"component": "Lamp", "field": "alpha", "keys": [{"time": 0, "value": 1}]})",
         "/curves/0/keys/0/value: expected an array"},
        {R"({"component": "Lamp", "field": "color",
             "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [1]}]})",
         "/curves/0/keys/1/value: must have as many numbers as the first key"},
        {R"({"property": "active", "keys": [{"time": 0, "value": [1, 0, 0]}]})",
         "/curves/0/keys/0/value: the active flag takes one number"},
        {R"({"component": "Lamp", "field": "alpha", "keys": []})",
         "/curves/0/keys: must be a non-empty array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        ScopedLogCapture log;
        const auto clip = AnimationClip::FromJson(
            std::string(R"({"length": 1, "curves": [)") + c.curve + "]}", "bad.json");
        ASSERT_FALSE(clip.ok());
        // A substring match, so the message may carry more text around the path and the reason.
        EXPECT_NE(clip.error().message.find(c.reason), std::string::npos) << clip.error().message;
    }
}
