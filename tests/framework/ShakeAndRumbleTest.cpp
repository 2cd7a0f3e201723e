/*
 * Exercises camera shakes and gamepad rumbles, first the config classes alone and then the
 * managers that play them. The shake tests share a fixture with one engine, one layer and one
 * layer id, and a config reaches that layer by carrying the same id. A test starts effects through
 * PlayOneShot, steps frames of a chosen length, then reads the layer's local position or the pad's
 * vibration. The oscillators and curves used are constant, so weight, intensity and distance
 * factor can be read straight from the numbers.
 */
#include <gtest/gtest.h>

#include "framework/effects/CameraShakeConfig.h"
#include "framework/effects/CameraShakeLayer.h"
#include "framework/effects/CameraShakeManager.h"
#include "framework/effects/RumbleConfig.h"
#include "framework/effects/RumbleManager.h"
#include "framework/input/GamePad.h"
#include "framework/scenes/TimeManager.h"
#include "platform/SceneObject.h"
#include "support/TestSupport.h"

using framework::CameraShakeConfig;
using framework::CameraShakeManager;
using framework::RumbleConfig;
using framework::RumbleManager;
using Oscilator = CameraShakeConfig::Oscilator;

namespace {

// The values go in by position, so reordering the oscillator's fields changes what this builds.
Oscilator Constant(float value) {
    // cos(0) = 1 at any time with no speed.
    return {true, 0, false, value, 0, CameraShakeConfig::OscilatorMode::Cos, {}};
}

// The engine member is declared first, so its world exists before the constructor body creates
// objects in it, and it is destroyed after the other members. The two plain pointers refer to
// things made in that world.
class ShakeTest : public ::testing::Test {
  protected:
    ShakeTest() {
        id = std::make_shared<framework::CameraShakeLayerId>();
        engine::SceneObject& rig = t.world().CreateObject("rig");
        layerObject = &t.world().CreateObject("shake", &rig);
        layer = &layerObject->AddComponent<framework::CameraShakeLayer>();
        layer->SetLayerId(id);
    }
    // Durations stay at their defaults, so the offset fades in over 0.1 s. A test that wants the
    // full offset from the first frame has to set the fades to 0.
    std::shared_ptr<CameraShakeConfig> ShakeBy(engine::Vec3 offset) {
        auto config = std::make_shared<CameraShakeConfig>();
        config->SetLayerId(id);
        config->SetPosition(Constant(offset.x), Constant(offset.y), Constant(offset.z));
        return config;
    }

    testing_support::TestEngine t;
    std::shared_ptr<framework::CameraShakeLayerId> id;
    engine::SceneObject* layerObject = nullptr;
    framework::CameraShakeLayer* layer = nullptr;
};

}  // namespace

TEST(CameraShakeConfig, WeightFadesInPlaysAndFadesOut) {
    CameraShakeConfig config;  // 0.1 in, 0.5 play, 0.1 out
    // Halfway through either fade the weight is one half: 0.05 / 0.1 going in, and (0.7 - 0.65) /
    // 0.1 going out.
    const std::pair<float, float> cases[] = {{0, 0},    {0.05f, 0.5f}, {0.1f, 1},
                                             {0.6f, 1}, {0.65f, 0.5f}, {0.7f, 0}};
    for (auto [time, weight] : cases)
        EXPECT_NEAR(config.EvaluateWeight(time), weight, 1e-4f) << time;
    config.SetDurations(0, 0.5f, 0);
    EXPECT_FLOAT_EQ(config.EvaluateWeight(0), 1) << "no fade-in: full at once, never NaN";
    EXPECT_FLOAT_EQ(config.EvaluateWeight(0.6f), 0);
}

TEST(CameraShakeConfig, ClampAppliesOnlyWhenItsEndsDiffer) {
    Oscilator o = Constant(3);
    // Equal ends mean no clamping, so 3 passes through unchanged although it lies outside {2, 2}.
    // With {-1, 1} it is cut to 1.
    o.clamp = {2, 2};
    EXPECT_FLOAT_EQ(o.Evaluate(0, 0), 3);
    o.clamp = {-1, 1};
    EXPECT_FLOAT_EQ(o.Evaluate(0, 0), 1);
    o.enabled = false;
    EXPECT_FLOAT_EQ(o.Evaluate(0, 0), 0);
}

TEST_F(ShakeTest, ShakesOnOneLayerSumAndEndAfterTheirDuration) {
    auto a = ShakeBy({0.1f, 0, 0});
    auto b = ShakeBy({0, 0.2f, 0});
    a->SetDurations(0, 0.5f, 0);
    b->SetDurations(0, 0.5f, 0);
    CameraShakeManager::PlayOneShot(a.get(), {}, 1);
    // The shake's own intensity is limited to 1. With 1.5 kept, the layer would move by 0.2 * 1.5
    // = 0.3 in y, not the 0.2 expected below.
    CameraShakeManager::PlayOneShot(b.get(), {}, 1.5f);
    EXPECT_FLOAT_EQ(CameraShakeManager::instance()->shakes().back().intensity, 1);
    t.Frames(1, 0.125f);
    EXPECT_NEAR(layerObject->transform().localPosition().x, 0.1f, 1e-5f);
    EXPECT_NEAR(layerObject->transform().localPosition().y, 0.2f, 1e-5f);
    // The first frame applied time 0, so the fifth applies 4 * 0.125 = 0.5, the end of the play
    // phase. 0.125 is exact in binary, so no rounding pushes the sum past 0.5.
    t.Frames(4, 0.125f);
    EXPECT_EQ(CameraShakeManager::instance()->shakes().size(), 2u) << "applied at 0.5 s still";
    t.Frames(1, 0.125f);
    EXPECT_TRUE(CameraShakeManager::instance()->shakes().empty());
}

TEST_F(ShakeTest, GlobalIntensityIsKeptInRangeAndScalesEveryShake) {
    CameraShakeManager::SetIntensity(2);
    EXPECT_FLOAT_EQ(CameraShakeManager::intensity(), 1);
    // Offset, weight and the shake's own intensity are all 1 at the moment of the check, so the
    // 0.5 read back is the global factor alone.
    CameraShakeManager::SetIntensity(0.5f);
    auto a = ShakeBy({0, 1, 0});
    CameraShakeManager::PlayOneShot(a.get(), {}, 1);
    t.Frames(3, 0.05f);  // within the play phase
    EXPECT_NEAR(layerObject->transform().localPosition().y, 0.5f, 1e-5f);
}

TEST_F(ShakeTest, AShakeForAnotherLayerMovesNothingAndIsDropped) {
    auto other = std::make_shared<CameraShakeConfig>();
    // Layers are matched by the id object, so a freshly made id matches no layer here. Two frames
    // cover just 0.1 s of a 0.7 s shake, so an empty list means it was dropped early, not that it
    // ran out.
    other->SetLayerId(std::make_shared<framework::CameraShakeLayerId>());
    other->SetPosition(Constant(1), Constant(1), Constant(1));
    CameraShakeManager::PlayOneShot(other.get(), {}, 1);
    CameraShakeManager::PlayOneShot(nullptr, {}, 1);
    t.Frames(2, 0.05f);
    EXPECT_EQ(layerObject->transform().localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_TRUE(CameraShakeManager::instance()->shakes().empty());
}

TEST_F(ShakeTest, ScaledShakeHoldsItsOffsetWhilePaused) {
    auto a = ShakeBy({0, 1, 0});
    CameraShakeManager::PlayOneShot(a.get(), {}, 1);
    t.Frames(1, 0.05f);
    framework::TimeManager::SetPause(true);
    // These frames last 1 s, longer than the whole 0.7 s shake. If its time ran on during the
    // pause, the shake would be gone.
    t.Frames(20, 0.05f);
    EXPECT_NEAR(layerObject->transform().localPosition().y, 0.5f, 1e-4f) << "frozen at 0.05 s";
    EXPECT_EQ(CameraShakeManager::instance()->shakes().size(), 1u);
}

namespace {

// The second motor copies the first one's curve, so both run at the same strength and a test may
// read either x or y.
std::shared_ptr<RumbleConfig> RumbleOf(float strength, float seconds) {
    auto config = std::make_shared<RumbleConfig>();
    config->SetCurves(RumbleConfig::CurveMode::Enabled,
                      engine::AnimationCurve::Constant(0, seconds, strength),
                      RumbleConfig::CurveMode::UseOtherCurve, {});
    return config;
}

}  // namespace

TEST(RumbleConfig, DurationAndValuesFollowTheCurveModes) {
    RumbleConfig byDefault;
    EXPECT_FLOAT_EQ(byDefault.duration(), 1);
    RumbleConfig config;
    // The first motor borrows the second curve entirely. Its own curve, 2 s at 0.2, counts neither
    // for the value nor for the duration, which is 0.5.
    config.SetCurves(RumbleConfig::CurveMode::UseOtherCurve,
                     engine::AnimationCurve::Constant(0, 2, 0.2f), RumbleConfig::CurveMode::Enabled,
                     engine::AnimationCurve::Constant(0, 0.5f, 0.7f));
    float a = 0, b = 0;
    config.Evaluate(0.1f, a, b);
    EXPECT_FLOAT_EQ(a, 0.7f);
    EXPECT_FLOAT_EQ(b, 0.7f);
    EXPECT_FLOAT_EQ(config.duration(), 0.5f);
    config.SetCurves(RumbleConfig::CurveMode::Disabled, {}, RumbleConfig::CurveMode::Disabled, {});
    EXPECT_FLOAT_EQ(config.duration(), 0);
}

TEST(RumbleManager, MotorsTakeTheStrongestRumbleScaledByDistance) {
    testing_support::TestEngine t;
    auto weak = RumbleOf(0.3f, 1);
    auto strong = RumbleOf(0.8f, 1);
    RumbleManager::PlayOneShot(weak.get(), {});
    RumbleManager::PlayOneShot(strong.get(), {});
    t.Frames(1);
    EXPECT_FLOAT_EQ(framework::GamePad::vibration().x, 0.8f) << "the maximum, not the sum";
    t.Frames(70);
    EXPECT_FLOAT_EQ(framework::GamePad::vibration().x, 0) << "both ended: the motors stop";

    struct Case {
        float minDistance, maxDistance, distance, factor;
    };
    // Between the two distances the factor falls in a straight line: (10 - 6) / (10 - 2) = 0.5.
    // Equal distances make a hard step without dividing by zero, so 3 gives 1 and 7 gives 0.
    for (const Case& c : {Case{0, 10, 0, 1}, Case{2, 10, 2, 1}, Case{2, 10, 10, 0},
                          Case{2, 10, 6, 0.5f}, Case{5, 5, 3, 1}, Case{5, 5, 7, 0}}) {
        auto far = RumbleOf(1, 1);
        far->SetDistances(c.minDistance, c.maxDistance);
        RumbleManager::PlayOneShot(far.get(), {c.distance, 0, 0});
        t.Frames(1);
        EXPECT_NEAR(framework::GamePad::vibration().y, c.factor, 1e-5f) << c.distance;
        // Lets the one-second rumble run out before the next case. A leftover would win the
        // maximum and hide a smaller factor.
        t.Frames(70);
    }
}

TEST(RumbleManager, DisabledRumbleEndsOnItsFirstFrameAndNormalOnesHoldWhilePaused) {
    testing_support::TestEngine t;
    auto off = std::make_shared<RumbleConfig>();
    off->SetCurves(RumbleConfig::CurveMode::Disabled, {}, RumbleConfig::CurveMode::Disabled, {});
    RumbleManager::PlayOneShot(off.get(), {});
    t.Frames(1);
    EXPECT_TRUE(RumbleManager::instance()->active().empty());

    auto normal = RumbleOf(0.5f, 1);
    auto unscaled = RumbleOf(0.25f, 1);
    unscaled->SetUpdateMode(framework::RumbleUpdateMode::UnscaledTime);
    RumbleManager::PlayOneShot(normal.get(), {});
    // Pausing before the first frame keeps the normal rumble's time at exactly 0, which the last
    // check relies on.
    framework::TimeManager::SetPause(true);
    t.Frames(10);
    EXPECT_FLOAT_EQ(framework::GamePad::vibration().x, 0);
    // The unscaled rumble is weaker than the held one, so reading 0.25 rather than 0.5 shows that
    // the held one adds nothing to the motors while it waits.
    RumbleManager::PlayOneShot(unscaled.get(), {});
    t.Frames(1);
    EXPECT_FLOAT_EQ(framework::GamePad::vibration().x, 0.25f);
    EXPECT_FLOAT_EQ(RumbleManager::instance()->active().front().time, 0) << "held in place";
}
