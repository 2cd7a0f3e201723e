/*
 * Plays the washing minigame frame by frame and checks its state, its XP and its particle effects.
 * A test puts an item on the panel, passes drag gestures to the minigame and steps frames; taking
 * the item off the panel and stepping one more frame ends the drag. A full cycle goes from dirty
 * through wet and scrub back to dirty, with the shampoo dropped while the dog is wet. XP collects
 * in the fixture's host in the order it was given, so one list shows which actions counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MinigameFixture.h"
#include "base/ParticleEffects.h"
#include "dog/Dog.h"
#include "items/ItemData.h"
#include "minigames/wash/MinigameWash.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/ParticleSystem.h"

namespace game {
namespace {

using Xp = RecordingHost::Xp;
using XPType = MinigameHost::XPType;

// Each timed step lasts one second, so 1.1 seconds of scrubbing finishes it and 0.8 does not. No
// particle templates are named, so tests that look at a step's effect build a minigame of their
// own.
constexpr const char* kWash = R"({"name": "wash", "components": [{"type": "MinigameWash",
  "id": "MinigameWash", "idleAnimation": "idle", "wetDuration": 1, "scrubDuration": 1,
  "dryDuration": 1, "wetAnimation": "idle", "scrubAnimation": "idle", "dryAnimation": "idle"}]})";

ItemWash Wash(WashItemType type, int xp) {
    ItemWash item;
    item.type = type;
    item.xpBonus = xp;
    return item;
}

class WashTest : public ::testing::Test, protected MinigameFixture {
  protected:
    WashTest() : wash(&MakeMinigame<MinigameWash>(kWash)) { Frames(1); }
    // Picks `item` up and moves the finger for `seconds` (anywhere on the screen).
    void Scrub(const ItemWash& item, float seconds) {
        panel.dragged = &item;
        wash->OnItemDrag(item);
        // Adding 0.5 before the cast rounds to the nearest frame count: a quotient of 65.9999
        // gives 66 frames, where plain truncation would lose one.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            // The gesture is beside the dog, so a step finished through this helper also shows
            // that progress does not need the finger over the dog.
            wash->OnDrag({engine::GesturePhase::Updated, kOffDog, kOffDog, {1, 0}, 0});
            Frames(1);
        }
    }
    void LetGo() {
        // The minigame gets no call about the release. It finds out from the empty panel during
        // the next frame, so that frame must run before anything is checked.
        panel.dragged = nullptr;
        Frames(1);
    }
    // A pointer rather than a reference, because some tests shut this minigame down and put
    // another in its place.
    MinigameWash* wash;
    // Each item pays a different amount, so the XP list tells which one paid. They are members
    // because the panel and usedShampoo point at the items themselves, which must outlive the drag
    // or drop.
    const ItemWash shower = Wash(WashItemType::shower, 5);
    const ItemWash shampoo = Wash(WashItemType::shampoo, 10);
    const ItemWash sponge = Wash(WashItemType::sponge, 6);
    const ItemWash towel = Wash(WashItemType::towel, 7);
};

TEST_F(WashTest, ShowerShampooSpongeAndTowelMakeACycleOfCleanXp) {
    Scrub(sponge, 0.5f);  // too early: the dog is dirty
    EXPECT_FALSE(wash->washActive);
    LetGo();
    wash->OnItemDrop(shampoo, kOnDog);  // shampoo on a dirty dog is refused
    EXPECT_EQ(wash->usedShampoo, nullptr);

    Scrub(shower, 1.1f);
    EXPECT_EQ(wash->state, WashState::wet);
    LetGo();
    wash->OnItemDrop(shampoo, kOffDog);  // beside the dog: nothing
    EXPECT_EQ(wash->usedShampoo, nullptr);
    wash->OnItemDrop(shampoo, kOnDog);
    wash->OnItemDrop(shampoo, kOnDog);  // a second one is refused
    // The pointer would be the same after two accepted drops; it is the single {10, undef} entry
    // in the XP list below that proves the second was refused.
    EXPECT_EQ(wash->usedShampoo, &shampoo);
    Scrub(sponge, 1.1f);
    LetGo();
    Scrub(towel, 1.1f);
    LetGo();
    EXPECT_EQ(wash->state, WashState::dirty);
    // The shampoo is forgotten with the end of the cycle, so the next cycle can take one again.
    EXPECT_EQ(wash->usedShampoo, nullptr);
    EXPECT_EQ(
        host.xp,
        (std::vector<Xp>{
            {5, XPType::clean}, {10, XPType::undef}, {6, XPType::clean}, {7, XPType::clean}}));
    // Shower, shampoo, sponge and towel count once each; the early sponge and the refused drops
    // add nothing.
    EXPECT_EQ(wash->numActions, 4);
    Scrub(shower, 0.2f);  // a new cycle starts with the shower
    EXPECT_TRUE(wash->washActive);
}

TEST_F(WashTest, HoldingStillOrLettingGoBeforeTheEndGivesNothing) {
    panel.dragged = &shower;
    wash->OnItemDrag(shower);
    // No OnDrag is sent in these frames, so time passes with the item held but without any
    // movement.
    Frames(120);  // held, not moved
    EXPECT_EQ(wash->washDuration, 0);
    Scrub(shower, 0.8f);
    LetGo();
    EXPECT_FALSE(wash->washActive);
    EXPECT_EQ(wash->state, WashState::dirty);
    // If the first 0.8 seconds were kept, the total of 1.6 would pass the wetDuration of 1 and the
    // dog would be wet.
    Scrub(shower, 0.8f);  // starts again from 0
    EXPECT_EQ(wash->state, WashState::dirty);
    EXPECT_TRUE(host.xp.empty());
}

// The sponge works with or without shampoo. Without one, or with one that has no template of its
// own, the foam comes from scrubParticleTemplate; a shampoo's own template takes its place.
TEST_F(WashTest, TheSpongeFoamsWithTheShampoosOwnEffectAndOnlyOverThePuppy) {
    ItemWash flowerShampoo = Wash(WashItemType::shampoo, 12);
    flowerShampoo.particleTemplate = engine::TemplateRef{"templates/effects/wash_dry.json"};
    struct Case {
        const ItemWash* shampoo;
        const char* effect;
    };
    for (const Case c : {Case{nullptr, "wash_foam"}, Case{&shampoo, "wash_foam"},
                         Case{&flowerShampoo, "wash_dry"}}) {
        SCOPED_TRACE(c.effect);
        // The old minigame is shut down and a frame run before the next is made, so each case
        // starts dirty and without shampoo.
        wash->DeInit();
        Frames(1);
        wash = &MakeMinigame<MinigameWash>(
            R"({"name": "wash", "components": [{"type": "MinigameWash", "id": "MinigameWash",
            "idleAnimation": "idle", "wetDuration": 1, "scrubDuration": 1, "dryDuration": 1,
            "wetParticleTemplate": "templates/effects/wash_water.json",
            "scrubParticleTemplate": "templates/effects/wash_foam.json"}]})");
        Frames(1);
        Scrub(shower, 1.1f);
        LetGo();
        if (c.shampoo)
            wash->OnItemDrop(*c.shampoo, kOnDog);
        // Long enough for the effect to start, but well short of the scrubDuration of 1, so the
        // step is still running when its particles are looked at.
        Scrub(sponge, 0.1f);
        const engine::ParticleSystem* particles = wash->actParticleSystem();
        ASSERT_NE(particles, nullptr);
        // The root object of the effect carries the name of its template, which tells the two
        // effects apart.
        EXPECT_EQ(particles->object().root()->name(), c.effect);
        EXPECT_FALSE(particles->emissionEnabled());  // the finger moved beside the puppy
        // One gesture over the puppy switches emission on at once, with no frame in between.
        wash->OnDrag({engine::GesturePhase::Updated, kOnDog, kOnDog, {1, 0}, 0});
        EXPECT_TRUE(particles->emissionEnabled());
        LetGo();
    }
}

// Each step's effect is made at the puppy and turned with it: whichever way the puppy faces, the
// shower's water falls onto it from above, the foam sits on its back and head, and the towel's
// puff rises around it.
TEST_F(WashTest, TheWaterFoamAndPuffAreOnThePuppyWhicheverWayItFaces) {
    t.engine().components().Register<engine::MaterialList>();
    struct Case {
        WashItemType step;
        float lowest, highest;  // where its particles are, above the puppy's feet
        float reach;            // and how far out from its middle
        bool falls;
    };
    // The bounds are the same for each yaw, since reach is measured as a distance around the
    // vertical axis. An effect that failed to turn with the puppy would leave them.
    for (const float yaw : {0.0f, 90.0f, 180.0f}) {
        dog->transform().SetRotation(engine::Quat(glm::radians(engine::Vec3{0, yaw, 0})));
        wash->DeInit();
        Frames(1);
        wash = &MakeMinigame<MinigameWash>(
            R"({"name": "wash", "components": [{"type": "MinigameWash", "id": "MinigameWash",
            "idleAnimation": "idle", "wetDuration": 5, "scrubDuration": 5, "dryDuration": 5,
            "wetParticleTemplate": "templates/effects/wash_water.json",
            "scrubParticleTemplate": "templates/effects/wash_foam.json",
            "dryParticleTemplate": "templates/effects/wash_dry.json"}]})");
        Frames(1);
        for (const Case c : {Case{WashItemType::shower, -0.05f, 0.9f, 0.2f, true},
                             Case{WashItemType::sponge, 0.3f, 0.7f, 0.25f, false},
                             Case{WashItemType::towel, 0.2f, 0.7f, 0.4f, false}}) {
            SCOPED_TRACE(testing::Message() << "yaw " << yaw << ", step " << int(c.step));
            // Sets the state each item needs directly instead of playing the steps before it: the
            // shower wants dirty, the sponge wet and the towel scrub.
            wash->state = c.step == WashItemType::shower   ? WashState::dirty
                          : c.step == WashItemType::sponge ? WashState::wet
                                                           : WashState::scrub;
            // The panel keeps a pointer to this local item, so LetGo must run before the loop body
            // ends.
            const ItemWash item = Wash(c.step, 1);
            panel.dragged = &item;
            wash->OnItemDrag(item);
            Frames(40);  // held over the puppy: emitting, not yet done
            const engine::ParticleSystem* particles = wash->actParticleSystem();
            ASSERT_NE(particles, nullptr);
            // Without enough particles the loop below would check little or nothing and still
            // pass.
            ASSERT_GT(particles->particleCount(), 10);
            const engine::Vec3 at = dog->transform().position();
            // Starts below every allowed height, the lowest being -0.05, so the first particle
            // replaces it.
            float highest = -1;
            for (const engine::Particle& p : particles->particles()) {
                const engine::Vec3 offset = particles->WorldPosition(p) - at;
                highest = std::max(highest, offset.y);
                EXPECT_LT(std::hypot(offset.x, offset.z), c.reach);
                EXPECT_GT(offset.y, c.lowest);
                EXPECT_LT(offset.y, c.highest);
                // Checked both ways: each shower particle must move down, and no foam or towel
                // particle may.
                EXPECT_EQ(p.velocity.y < 0, c.falls);
            }
            if (c.falls) {
                EXPECT_GT(highest, 0.6f);  // from above the puppy's head
            }
            LetGo();
        }
    }
}

TEST_F(WashTest, TheHeartsOfAFinishedStepRiseFromThePuppy) {
    t.engine().components().Register<engine::MaterialList>();
    t.engine().Service<ParticleEffects>().SetTemplates(
        {engine::TemplateRef{"templates/effects/particle_hearts.json"}});
    Scrub(shower, 1.1f);
    // kWash names no effects for its steps, so the particle system found here is the one with the
    // hearts.
    const auto* hearts = t.world().FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(hearts, nullptr);
    const engine::Vec3 offset = hearts->transform().position() - dog->transform().position();
    EXPECT_LT(glm::length(offset), 1e-4f);
    // The effect's local z axis must point up; 0.99 allows a tilt of about 8 degrees.
    EXPECT_GT((hearts->transform().rotation() * engine::Vec3{0, 0, 1}).y, 0.99f);
}

}  // namespace
}  // namespace game
