/*
 * Checks animation curves and Perlin noise against values that can be worked out by hand, and pins
 * what they do at the edges: times outside the keys, curves with no key or one, and input that is
 * not a number. Each curve test builds its own curves, so none depends on another. The noise test
 * mostly checks properties over a long run of samples instead of a table of values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/AnimationCurve.h"
#include "platform/render/Noise.h"

using engine::AnimationCurve;
using engine::CurveWrapMode;
using engine::Keyframe;

TEST(AnimationCurve, PassesThroughItsKeysAndFollowsTheTangentsBetween) {
    // Keys given out of order: the curve sorts them.
    AnimationCurve curve({Keyframe{2, 0, -1, 0}, Keyframe{0, 0, 0, 2}, Keyframe{1, 1, 0, 0}});
    struct Case {
        float time, value;
    } cases[] = {
        {0, 0},
        {1, 1},
        {2, 0},
        // Hermite, segment 0..1: p0 0, m0 2, p1 1, m1 0 at t 0.5 -> 0.125*2 + 0.5 = 0.75
        {0.5f, 0.75f},
        // segment 1..2: p0 1, m0 0, p1 0, m1 -1 at t 0.5 -> 0.5 + 0 + (-0.125)*(-1) = 0.625
        {1.5f, 0.625f},
        {-3, 0},  // clamped before the first key
        {9, 0},   // and after the last
    };
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << "at " << c.time;
}

TEST(AnimationCurve, LinearAndStepSegments) {
    // The slope is (10 - 2) / 4 = 2, so time 1 gives 2 + 2 = 4 and time 3 gives 2 + 6 = 8.
    const AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_NEAR(line.Evaluate(1), 4, 1e-5f);
    EXPECT_NEAR(line.Evaluate(3), 8, 1e-5f);

    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents on both sides make the segment hold its left value right up to the next
    // key's time.
    AnimationCurve step({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, inf, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, WrapModesRepeatOrMirrorTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 1);
    curve.postWrapMode = CurveWrapMode::Loop;
    curve.preWrapMode = CurveWrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.25f, 1e-5f);   // loop: 0.5
    EXPECT_NEAR(curve.Evaluate(-0.5f), 0.25f, 1e-5f);  // mirrored: 0.5
    EXPECT_NEAR(curve.Evaluate(-3.0f), 0.5f, 1e-5f);   // mirrored twice: 1
}

TEST(AnimationCurve, FewKeysAndEditing) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(1), 0);
    EXPECT_EQ(curve.duration(), 0);
    curve.AddKey(1, 3);
    EXPECT_EQ(curve.Evaluate(-5), 3);
    // AddKey returns the key's place in time order: the key at 0 goes in front of the one at 1.
    EXPECT_EQ(curve.AddKey(0, 1), 0);
    EXPECT_EQ(curve.AddKey(1, 7), 1);  // same time: replaced
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.duration(), 1);
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 1) << "a time that is no number gives the first key";
}

TEST(PerlinNoise, IsDeterministicSmoothAndInRange) {
    // Both start at the wrong end of the range, so the first samples pull them in.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const float x = static_cast<float>(i) * 0.173f - 100;
        const float y = static_cast<float>(i % 37) * 0.311f;
        const float v = engine::PerlinNoise(x, y);
        ASSERT_EQ(v, engine::PerlinNoise(x, y));
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Neighbouring points give neighbouring values.
        ASSERT_NEAR(engine::PerlinNoise(x + 0.001f, y), v, 0.01f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // A constant would pass the checks in the loop; these two demand a real spread.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    // Whole-number points sit on the lattice, where gradient noise is zero.
    EXPECT_FLOAT_EQ(engine::PerlinNoise(3, 7), 0.5f);
    EXPECT_FLOAT_EQ(engine::PerlinNoise(2.5f), engine::PerlinNoise(2.5f, 0));
    EXPECT_FLOAT_EQ(engine::PerlinNoise(std::nanf(""), 1), 0.5f);
}
