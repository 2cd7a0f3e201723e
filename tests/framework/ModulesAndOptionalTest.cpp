/*
 * Checks the module registry and module lookup of scene configs, then the value types they can
 * use: optional values with a default, and float ranges. Modules are registered per config type
 * and looked up by exact type, which the small empty structs below make visible. The optional and
 * range tests use no fixture, and the last one relies on having no engine until it creates one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FrameworkTest.h"
#include "framework/scenes/ModuleUtility.h"
#include "framework/scenes/Optional.h"
#include "framework/scenes/ValueTypes.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

using namespace framework;

namespace {

class ModuleTest : public framework_test::FrameworkTest {};

struct EffectConfig : AbstractModuleConfig {};
struct SoundConfig : AbstractModuleConfig {};
struct FadeModule : AbstractModule {};
struct ScaleModule : AbstractModule {};
struct SpecialFade : FadeModule {};

}  // namespace

TEST_F(ModuleTest, RegistryPerConfigTypeWithoutDuplicates) {
    ModuleUtility::RegisterModule<EffectConfig, FadeModule>();
    ModuleUtility::RegisterModule<EffectConfig, ScaleModule>();
    // A repeated registration is ignored, and FadeModule keeps its first place in the list.
    ModuleUtility::RegisterModule<EffectConfig, FadeModule>();
    const auto list = ModuleUtility::GetModulesForConfig(typeid(EffectConfig));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], std::type_index(typeid(FadeModule)));
    EXPECT_EQ(list[1], std::type_index(typeid(ScaleModule)));
    EXPECT_TRUE(ModuleUtility::GetModulesForConfig(typeid(SoundConfig)).empty());
    EffectConfig config;
    EXPECT_EQ(config.GetRegisteredTypes().size(), 2u);
}

TEST_F(ModuleTest, GetModuleMatchesTheExactType) {
    EffectConfig config;
    auto special = std::make_shared<SpecialFade>();
    auto fade = std::make_shared<FadeModule>();
    // The derived module is added first, so a lookup that accepted subclasses would return it for
    // FadeModule.
    config.AddModule(special);
    config.AddModule(fade);
    // The null entry is stored and counted, giving 3 modules, and the lookups must step over it.
    config.AddModule(nullptr);
    EXPECT_EQ(config.GetModule<FadeModule>(), fade.get());
    EXPECT_EQ(config.GetModule<SpecialFade>(), special.get());
    EXPECT_EQ(config.GetModule<ScaleModule>(), nullptr);
    EXPECT_EQ(fade->config(), &config);
    EXPECT_TRUE(fade->isEnabled());
    EXPECT_EQ(config.modules().size(), 3u);
}

TEST(OptionalTest, UserValueWinsOverTheDefault) {
    OptionalFloat f(0.5f);
    EXPECT_FALSE(f.hasUserValue());
    EXPECT_FLOAT_EQ(static_cast<float>(f), 0.5f);
    f.SetUserValue(2.0f);
    EXPECT_FLOAT_EQ(f.value(), 2.0f);
    // Changing the default does not disturb a user value; it shows once that value is cleared,
    // hence 9 below.
    f.SetDefault(9.0f);
    EXPECT_FLOAT_EQ(f.value(), 2.0f);
    f.ClearUserValue();
    EXPECT_FLOAT_EQ(f.value(), 9.0f);
    OptionalBool b(true);
    EXPECT_TRUE(static_cast<bool>(b));
    OptionalInt i;
    EXPECT_EQ(static_cast<int>(i), 0);
    OptionalFloatRange r(FloatRange{1, 2});
    EXPECT_EQ(r.value(), (FloatRange{1, 2}));
    OptionalColor32 c;
    EXPECT_EQ(c.value().a, 255);
}

TEST(FloatRangeTest, RandomAndPingPong) {
    engine::Random random(7);
    FloatRange same{3, 3};
    EXPECT_FLOAT_EQ(same.Random(random), 3.0f);
    EXPECT_EQ(FloatRange({2.7f, 1.0f}).RandomInt(random), 2);
    FloatRange r{1, 2};
    for (int i = 0; i < 100; ++i) {
        const float v = r.Random(random);
        EXPECT_GE(v, 1.0f);
        EXPECT_LE(v, 2.0f);
        // Unlike the float version, the integer one excludes the upper bound: 0 to 3 yields 0, 1
        // or 2.
        const int n = FloatRange{0, 3}.RandomInt(random);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
    }
    EXPECT_FLOAT_EQ(FloatRange({1, 3}).PingPong(0.5f), 1.5f);
    // From 1, a distance of 3 goes 2 up to the bound at 3 and 1 back down, ending at 2. Reversed
    // bounds start from the lower one as well, and an empty range stays at its single value.
    EXPECT_FLOAT_EQ(FloatRange({1, 3}).PingPong(3.0f), 2.0f);  // bounced back from 3
    EXPECT_FLOAT_EQ(FloatRange({3, 1}).PingPong(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(FloatRange({2, 2}).PingPong(5.0f), 2.0f);
    // Without a given source the running engine's is used; without an engine that is an error.
    EXPECT_THROW(same.Random(), std::logic_error);
    testing_support::TestEngine t;
    EXPECT_FLOAT_EQ(same.Random(), 3.0f);
}
