/*
 * Exercises the data side of sound: which settings a config reports, which configs a cue selects,
 * and when a new copy is admitted. Settings are looked up through a chain of templates, with a
 * mask deciding where the lookup stops, and can also be read from JSON files. Cues hand out
 * configs and are then advanced by hand. Admission is tested by calling TryAlloc and Release
 * directly, with frames stepped in between because some of the rules depend on time.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SoundTestSupport.h"
#include "framework/audio/AudioTypes.h"
#include "framework/audio/SoundManager.h"
#include "platform/DataAssets.h"
#include "platform/Log.h"

using framework::SoundConfig;
using framework::SoundCue;
using framework::SoundLimit;
using framework_test::Clip;
using framework_test::Config;
using framework_test::CueOf;
using Override = SoundConfig::Override;

namespace {

// Stands for one play of a sound: it takes the current selection, then advances. The order
// matters, because advancing first would make a forward cue begin with its second entry.
std::vector<SoundConfig*> ConfigsOf(framework::AbstractSound& sound) {
    std::vector<SoundConfig*> list;
    sound.GetSoundConfigs(list);
    sound.Next();
    return list;
}

}  // namespace

TEST(SoundConfig, SettingsComeFromTheTemplateChainUnlessTheMaskHasThem) {
    auto c = std::make_shared<SoundConfig>();
    c->SetVolumes(0.3f, 1, 1);
    c->SetPitch({0.5f, 0.5f});
    auto a = std::make_shared<SoundConfig>();
    a->SetTemplate(c);
    // With just LoopVolume in the mask, A's 0.6 for the intro volume stays hidden and the lookup
    // goes on to C, which holds 0.3. B's three volumes of 0.9 are hidden in the same way.
    a->SetOverrideMask(SoundConfig::MaskOf(Override::LoopVolume));  // not InVolume
    a->SetVolumes(0.6f, 0.7f, 1);
    auto b = std::make_shared<SoundConfig>();
    b->SetTemplate(a);
    b->SetOverrideMask(SoundConfig::MaskOf(Override::Pitch));
    b->SetPitch({2, 3});
    b->SetVolumes(0.9f, 0.9f, 0.9f);

    EXPECT_EQ(b->pitch(), (framework::FloatRange{2, 3}));  // its own
    EXPECT_FLOAT_EQ(b->loopVolume(), 0.7f);                // A's
    EXPECT_FLOAT_EQ(b->inVolume(), 0.3f);                  // through A to C
    EXPECT_EQ(a->pitch(), (framework::FloatRange{0.5f, 0.5f}));
    // Without a template the mask does not matter.
    EXPECT_FLOAT_EQ(c->loopVolume(), 1);
}

TEST(SoundConfig, ReadsItsFileWithTheMaskAndStopModeByName) {
    testing_support::TempDir data;
    std::filesystem::create_directories(data.path() / "data/sound");
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before it is loaded.
    std::ofstream(data.path() / "data/sound/base.json")
        << R"({"type": "SoundConfig", "m_InVolume": 0.25, "m_SpatialBlend": 0})";
    std::ofstream(data.path() / "data/sound/bark.json") << R"({"type": "SoundConfig",
        "m_Template": "data/sound/base.json", "m_OverrideMask": ["Pitch", "StopMode"],
        "m_Pitch": {"min": 0.9, "max": 1.1}, "m_StopMode": ["FinishIn", "FinishOut"],
        "m_InVolume": 0.75, "m_VolumeRolloff": "Logarithmic"})";
    std::ofstream(data.path() / "data/sound/bad.json")
        << R"({"type": "SoundConfig", "m_OverrideMask": ["Pitch", "Loudness"]})";
    engine::DataAssets assets(data.path());
    // The asset store has to know the audio types before the first Load.
    framework::RegisterAudioAssets(assets);
    engine::ScopedLogCapture log;

    auto bark = assets.Load<SoundConfig>("data/sound/bark.json");
    ASSERT_NE(bark, nullptr);
    EXPECT_EQ(bark->overrideMask(),
              SoundConfig::MaskOf(Override::Pitch) | SoundConfig::MaskOf(Override::StopMode));
    EXPECT_EQ(bark->stopMode(), SoundConfig::FinishIn | SoundConfig::FinishOut);
    EXPECT_FLOAT_EQ(bark->inVolume(), 0.25f);  // the template's: InVolume is not in the mask
    EXPECT_FLOAT_EQ(bark->spatialBlend(), 0);
    EXPECT_FLOAT_EQ(bark->pitch().max, 1.1f);

    // One unknown name in the mask fails the whole load; the asset is not returned with the valid
    // names applied.
    EXPECT_EQ(assets.Load<SoundConfig>("data/sound/bad.json"), nullptr);
    EXPECT_TRUE(log.Contains("Loudness")) << "the unknown override code is named";
}

TEST(SoundCue, RandomNoImmediateRepeatAlternatesWithTwoAndRepeatsWithOne) {
    framework_test::SoundEngine e;
    auto a = Config(Clip("a", 1));
    auto b = Config(Clip("b", 1));
    auto two = CueOf(SoundCue::Playmode::RandomNoImmediateRepeat, {a, b});
    // Starts as null, which matches no config, so the first pick passes whichever it is. After
    // that, ruling out the last pick leaves one choice of two, so the cue must alternate.
    SoundConfig* previous = nullptr;
    for (int i = 0; i < 20; ++i) {
        auto list = ConfigsOf(*two);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_NE(list[0], previous);
        previous = list[0];
    }
    // With one entry there is nothing else to pick, so the no-repeat rule gives way and the cue
    // does not fall silent.
    auto one = CueOf(SoundCue::Playmode::RandomNoImmediateRepeat, {a});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ConfigsOf(*one), std::vector<SoundConfig*>{a.get()});
}

TEST(SoundCue, ForwardWrapsParallelPlaysAllAndNestedCuesAdvanceTheirOwnSelection) {
    framework_test::SoundEngine e;
    auto a = Config(Clip("a", 1));
    auto b = Config(Clip("b", 1));
    auto c = Config(Clip("c", 1));
    auto forward = CueOf(SoundCue::Playmode::Forward, {a, b, c});
    std::vector<SoundConfig*> played;
    for (int i = 0; i < 4; ++i)
        played.push_back(ConfigsOf(*forward)[0]);
    EXPECT_EQ(played, (std::vector<SoundConfig*>{a.get(), b.get(), c.get(), a.get()}));

    auto parallel = CueOf(SoundCue::Playmode::Parallel, {a, b});
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ConfigsOf(*parallel), (std::vector<SoundConfig*>{a.get(), b.get()}));

    // Advancing the outer cue also advances the inner one, which therefore gives b on the first
    // play and c on the second, while a is there both times.
    auto inner = CueOf(SoundCue::Playmode::Forward, {b, c});
    auto outer = CueOf(SoundCue::Playmode::Parallel, {a, inner});
    EXPECT_EQ(ConfigsOf(*outer), (std::vector<SoundConfig*>{a.get(), b.get()}));
    EXPECT_EQ(ConfigsOf(*outer), (std::vector<SoundConfig*>{a.get(), c.get()}));

    auto empty = CueOf(SoundCue::Playmode::Forward, {});
    EXPECT_TRUE(ConfigsOf(*empty).empty());
}

TEST(SoundConfig, FlatConfigIsAdmittedOncePerFrameAndInstanceLimitCountsCopies) {
    framework_test::SoundEngine e;
    auto flat = Config(Clip("a", 1));
    EXPECT_TRUE(flat->TryAlloc({}));
    EXPECT_FALSE(flat->TryAlloc({})) << "a second flat copy in the same frame";
    // Nothing was released, so it is the new frame alone that lets the flat config in again.
    e.t.Frames(1);
    EXPECT_TRUE(flat->TryAlloc({}));

    auto placed = Config(Clip("b", 1));
    // A placed sound is not bound to one copy per frame, so the instance limit is what refuses the
    // third. The refusal is not counted: 2 admitted, 1 released, 1 admitted leaves 2.
    placed->SetSpatialBlend(1);
    placed->SetInstanceLimit(2);
    EXPECT_TRUE(placed->TryAlloc({}));
    EXPECT_TRUE(placed->TryAlloc({}));
    EXPECT_FALSE(placed->TryAlloc({})) << "the third simultaneous copy";
    placed->Release();
    EXPECT_TRUE(placed->TryAlloc({}));
    EXPECT_EQ(placed->allocCount(), 2);
}

TEST(SoundLimit, DelayAdmitsOneCopyPerQuarterSecondOfRealTime) {
    framework_test::SoundEngine e;
    SoundLimit limit;
    limit.SetDelay(true, {0.25f, 0});
    EXPECT_TRUE(limit.TryAlloc());
    e.t.Frames(6, 0.04f);  // 0.24 s
    EXPECT_FALSE(limit.TryAlloc());
    // Brings the time since the first admission to 0.26 s. The refused try at 0.24 s did not
    // restart the wait, or this one would be refused as well.
    e.t.Frames(1, 0.02f);
    EXPECT_TRUE(limit.TryAlloc());
    EXPECT_EQ(limit.allocCount(), 2);
}
