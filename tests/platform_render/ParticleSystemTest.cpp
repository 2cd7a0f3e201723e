/*
 * Runs particle systems inside a test engine in fixed time steps and checks how many particles
 * live, what the state queries answer, and where and in which colour particles appear. The fixture
 * hands out a system that is stopped and empty; a test sets its fields, starts it with Play or
 * fills it with Emit, advances time, then reads the result. Since a step is 1/8 s, a rate of 8
 * adds exactly one particle a frame, which lets the tests compare counts for equality.
 */
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/render/Billboards.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawSource.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestSupport.h"

using engine::ParticleSimulationSpace;
using engine::ParticleStopBehavior;
using engine::ParticleSystem;

namespace {

// Steps of 1/8 s are exact in binary, so ages and emission add up without rounding.
constexpr float kStep = 0.125f;

struct ParticleFixture : ::testing::Test {
    // Stops and clears the new system before setting it up, so that a test begins with no
    // particles whatever a fresh component does by itself. The world owns the object; the
    // reference is good until that object is destroyed.
    ParticleSystem& System(float rate, float lifetime, const char* name = "fx") {
        auto& o = t.world().CreateObject(name);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        ps.SetRateOverTime(rate);
        ps.startLifetime = lifetime;
        return ps;
    }
    testing_support::TestEngine t;
};

}  // namespace

TEST_F(ParticleFixture, CountFollowsRateAndLifetime) {
    struct Case {
        float rate, lifetime;
        int frames;
        float delay;
        int maxParticles;
        int expected;
    } cases[] = {
        {8, 1, 4, 0, 1000, 4},   // half a second at 8 a second
        {8, 1, 40, 0, 1000, 8},  // steady: each lives 8 frames
        {16, 0.5f, 40, 0, 1000, 8}, {2, 10, 16, 0, 1000, 4}, {8, 1, 40, 0, 3, 3},  // capped
        {8, 1, 8, 0.5f, 1000, 4},  // the first half second is the start delay
        {0, 1, 8, 0, 1000, 0},
    };
    // Until the first particle dies the count is rate times emitting time: 2 a second for 16
    // frames (2 s) gives 4. After that it settles at rate times lifetime: 16 a second living 0.5 s
    // gives 8. The cap cuts either figure, as 3 does to a steady 8.
    for (const Case& c : cases) {
        ParticleSystem& ps = System(c.rate, c.lifetime);
        ps.startDelay = c.delay;
        ps.maxParticles = c.maxParticles;
        ps.Play();
        t.Frames(c.frames, kStep);
        EXPECT_EQ(ps.particleCount(), c.expected)
            << "rate " << c.rate << " lifetime " << c.lifetime << " frames " << c.frames;
        // Each case makes its own system, so the old one goes before the next is measured.
        t.world().Destroy(ps.object());
    }
}

TEST_F(ParticleFixture, StopLetsParticlesLiveOutUnlessCleared) {
    ParticleSystem& ps = System(8, 1);
    ps.Play();
    t.Frames(8, kStep);
    ASSERT_EQ(ps.particleCount(), 8);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.IsAlive());
    // The 8 particles were born one a frame and live 8 frames, so with emission stopped one dies
    // in each following frame: 4 are left after 4 frames and none after 8.
    t.Frames(4, kStep);
    EXPECT_EQ(ps.particleCount(), 4);  // the older half died, none were added
    t.Frames(4, kStep);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_TRUE(ps.isStopped());

    ps.Play();
    t.Frames(4, kStep);
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleFixture, ClearEmptiesButKeepsPlaying) {
    ParticleSystem& ps = System(8, 1);
    ps.Play();
    t.Frames(6, kStep);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    // Emission goes on at one a frame after the clear, so exactly 2 means that none of the 6
    // cleared particles came back.
    t.Frames(2, kStep);
    EXPECT_EQ(ps.particleCount(), 2);
}

TEST_F(ParticleFixture, ANonLoopingSystemEmitsForItsDurationAndEndsWithItsLastParticle) {
    ParticleSystem& ps = System(8, 0.5f);
    ps.looping = false;
    ps.duration = 1;
    ps.Play();
    // The duration of 1 s is 8 frames, so frame 7 still emits and frame 8 ends it. A particle
    // lives 4 frames: those of frames 5 to 8 remain at first, only the last at frame 11, and none
    // at frame 12.
    t.Frames(7, kStep);
    EXPECT_TRUE(ps.isEmitting());
    t.Frames(1, kStep);
    EXPECT_EQ(ps.particleCount(), 4);
    EXPECT_FALSE(ps.isEmitting());
    // Unlike after Stop, the system counts as playing until its last particle is gone, although it
    // no longer emits.
    EXPECT_TRUE(ps.isPlaying());
    t.Frames(3, kStep);
    EXPECT_EQ(ps.particleCount(), 1);
    EXPECT_TRUE(ps.isPlaying());
    t.Frames(1, kStep);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());
    // A looping one keeps emitting past its duration.
    ParticleSystem& loop = System(8, 0.5f, "loop");
    loop.duration = 1;
    loop.Play();
    t.Frames(20, kStep);
    EXPECT_TRUE(loop.isEmitting());
    EXPECT_EQ(loop.particleCount(), 4);
}

TEST_F(ParticleFixture, EmissionSwitchAndRate) {
    ParticleSystem& ps = System(8, 10);
    ps.SetEmissionEnabled(false);
    ps.Play();
    t.Frames(8, kStep);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    ps.SetEmissionEnabled(true);
    ps.SetRateOverTime(16);
    // Half a second at 16 a second gives 8. The second spent with emission off is not made up for,
    // and the lifetime of 10 s keeps deaths out of the count.
    t.Frames(4, kStep);
    EXPECT_EQ(ps.particleCount(), 8);
    ps.SetRateOverTime(-3);
    EXPECT_EQ(ps.rateOverTime(), 0);
    // Emit adds its particles at once and regardless of the rate, which is 0 here: 8 + 5 = 13.
    ps.Emit(5);
    EXPECT_EQ(ps.particleCount(), 13);
}

TEST_F(ParticleFixture, ChildrenFollowPlayStopAndAliveness) {
    ParticleSystem& parent = System(8, 1, "parent");
    auto& childObject = t.world().CreateObject("child", &parent.object());
    auto& child = childObject.AddComponent<ParticleSystem>();
    child.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    // The flag says whether children are included, and they are by default. The second Play
    // reaches the child even though the parent is already playing.
    parent.Play(false);
    EXPECT_FALSE(child.isPlaying());
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    t.Frames(2, kStep);
    parent.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive());  // the child still plays
    parent.Stop();
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleFixture, WorldSpaceParticlesStayBehindAMovingEmitter) {
    for (ParticleSimulationSpace space :
         {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        ParticleSystem& ps = System(0, 10);
        ps.simulationSpace = space;
        ps.shapeRadius = 0;
        ps.shapeAngle = 0;
        ps.startSpeed = 1;
        // The particle has to be born before the emitter moves, or both spaces would give x = 5.
        // With radius and angle at 0 it starts at the origin and flies straight ahead, so a second
        // at speed 1 puts it at z = 1.
        ps.Emit(1);
        ps.transform().SetPosition({5, 0, 0});
        ps.Simulate(1);
        const engine::Vec3 p = ps.WorldPosition(ps.particles()[0]);
        const float expectedX = space == ParticleSimulationSpace::Local ? 5.0f : 0.0f;
        EXPECT_NEAR(p.x, expectedX, 1e-5f);
        EXPECT_NEAR(p.z, 1, 1e-5f);  // along the emitter's forward axis
        t.world().Destroy(ps.object());
    }
}

TEST_F(ParticleFixture, DeactivationClearsAndReactivationPlaysAgain) {
    ParticleSystem& ps = System(8, 1);
    ps.Play();
    t.Frames(4, kStep);
    // Both switches act at once, with no frame in between, and the system resumes without a call
    // to Play.
    ps.object().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.object().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
}

// A tinted effect is drawn in its authored colour, not in the colour taken twice.
TEST_F(ParticleFixture, ParticlesAreDrawnInTheStartColour) {
    ParticleSystem& ps = System(8, 1);
    ps.startColor = engine::Color{0.55f, 0.8f, 1.0f, 0.6f};
    ps.Play();
    t.Frames(2, kStep);
    ASSERT_GT(ps.particleCount(), 0);
    auto& cam = t.world().CreateObject("cam").AddComponent<engine::Camera>();
    const engine::DrawContext context{cam};
    std::vector<engine::DrawItem> items;
    ps.AppendDrawItems(context, items);
    ASSERT_EQ(items.size(), 1u);

    // The expected colour passes through the same builder, so the comparison holds whatever
    // conversion that applies. Position and size do not matter, as only colours are compared.
    engine::BillboardBuilder expected(context.cameraRotation);
    expected.AddSquare({0, 0, 0}, 1, ps.startColor);
    const engine::Vec4 want = expected.Take().colors.front();
    for (const engine::Vec4& colour : items[0].mesh->colors)
        EXPECT_EQ(colour, want);
}
