/*
 * Runs audio sources against a headless output, stepping the engine in fixed frames and comparing
 * play positions, gains and voice lists with values worked out by hand. A source turns Play and
 * PlayOneShot calls into voices held by the audio system, and the frames move those voices on, end
 * them and work out their gain. What happened is read from three places: the live voices, the
 * output's record of starts and stops, and a trace sink that collects clip names. Further tests
 * build an engine on a temporary data folder to load sources and mixers from files, and check the
 * reasons given for bad mixer data.
 */
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WavBytes.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "support/TestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Keeps the clip name of each "sound" event in the order they arrive, copied into strings so that
// the list does not depend on the views passed in. The "clip" field must hold a string_view;
// std::get throws on another type.
class SoundTrace : public engine::TraceSink {
  public:
    void Event(std::string_view type, std::initializer_list<engine::TraceField> fields) override {
        for (const auto& f : fields)
            if (type == "sound" && f.key == "clip")
                clips.emplace_back(std::get<std::string_view>(f.value));
    }
    std::vector<std::string> clips;
};

// Frames of 0.1 s; clips at 1 kHz so lengths are exact.
class AudioSystemTest : public ::testing::Test {
  protected:
    // The references are bound in declaration order, after the engine they come from. Moving t
    // below them would make them refer to an engine not yet built.
    AudioSystemTest()
        : audio(t.engine().Service<engine::AudioSystem>()),
          speaker(t.world().CreateObject("speaker")),
          source(speaker.AddComponent<AudioSource>()) {
        engine::Trace::SetSink(&trace);
    }
    // The sink is a pointer to a member of this fixture, so it has to be cleared before the
    // members are destroyed.
    ~AudioSystemTest() override { engine::Trace::SetSink(nullptr); }

    // Rounds instead of truncating, because a product such as 0.35f * 1000 may land just under 350
    // and lose a sample.
    static engine::AudioClipPtr Clip(const char* name, float seconds) {
        return AudioClip::Silence(name, static_cast<int>(std::lround(seconds * 1000)), 1, 1000);
    }
    void Frames(int n) { t.Frames(n, 0.1f); }
    // Gives the first live voice that plays a clip of this name, or null when there is none. The
    // pointer leads into the system's own list, so look it up again after running frames.
    const engine::Voice* Voice(std::string_view clip) const {
        for (const engine::Voice& v : audio.voices())
            if (v.clip->name() == clip)
                return &v;
        return nullptr;
    }

    SoundTrace trace;
    testing_support::TestEngine t;
    engine::AudioSystem& audio;
    engine::SceneObject& speaker;
    AudioSource& source;
};

TEST_F(AudioSystemTest, AClipThatDoesNotLoopEndsAtItsLength) {
    source.SetClip(Clip("bark", 0.5f));
    source.volume = 0.8f;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Four frames bring the 0.5 s clip to 0.4, still playing; the fifth reaches its length and
    // removes the voice.
    Frames(4);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio.voices().empty());

    auto* out = audio.headlessOutput();
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->started().size(), 1u);
    EXPECT_EQ(out->started()[0].clip, "bark");
    EXPECT_EQ(out->started()[0].source, "speaker");
    EXPECT_FLOAT_EQ(out->started()[0].volume, 0.8f);
    // The output is told of a stop even though the clip ended by itself and nobody called Stop.
    EXPECT_EQ(out->stopped(), 1);
    EXPECT_EQ(trace.clips, std::vector<std::string>{"bark"});
}

TEST_F(AudioSystemTest, ALoopKeepsPlayingAndWrapsItsTimeUntilLoopingIsSwitchedOff) {
    source.SetClip(Clip("purr", 0.3f));
    source.loop = true;
    source.Play();
    Frames(10);  // 1.0 s: three passes and 0.1 s into the fourth
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
    source.loop = false;  // the current pass plays to its end, at 0.3
    Frames(1);
    EXPECT_TRUE(source.isPlaying());
    // The frame before left the time at 0.2. Two frames instead of one carry it clearly past 0.3,
    // so float rounding at the exact end cannot matter.
    Frames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(trace.clips.size(), 1u);  // one start, however many passes
}

TEST_F(AudioSystemTest, OneShotsPlayOnTopAndEndOnTheirOwn) {
    source.SetClip(Clip("music", 10.0f));
    source.volume = 0.5f;
    source.Play();
    Frames(1);
    // The scale of a one-shot multiplies the source's volume: 0.5 * 0.5 = 0.25.
    source.PlayOneShot(Clip("click", 0.2f), 0.5f);
    source.PlayOneShot(Clip("pop", 0.35f));
    ASSERT_NE(Voice("click"), nullptr);
    EXPECT_FLOAT_EQ(Voice("click")->volume, 0.25f);
    // After 0.2 s "click" has reached its length, while "pop", 0.35 s long, needs the next two
    // frames to end.
    Frames(2);
    EXPECT_EQ(Voice("click"), nullptr);
    EXPECT_NE(Voice("pop"), nullptr);
    Frames(2);
    EXPECT_EQ(Voice("pop"), nullptr);
    EXPECT_TRUE(source.isPlaying());
    std::vector<std::string> expected = {"music", "click", "pop"};
    EXPECT_EQ(trace.clips, expected);
    const auto& started = audio.headlessOutput()->started();
    ASSERT_EQ(started.size(), 3u);
    // The one-shots began one frame of 0.1 s after the music.
    EXPECT_NEAR(started[1].time - started[0].time, 0.1, 1e-6);
    EXPECT_TRUE(started[1].oneShot);

    source.Stop();  // the main clip and every one-shot
    source.PlayOneShot(Clip("late", 1.0f));
    // The one-shot started after Stop, with no main clip playing; switching the object off must
    // end it as well.
    speaker.SetActive(false);
    EXPECT_TRUE(audio.voices().empty());
}

TEST_F(AudioSystemTest, PausesHoldThePlayPosition) {
    auto& other = t.world().CreateObject("menu").AddComponent<AudioSource>();
    other.ignoreListenerPause = true;
    other.SetClip(Clip("menu", 5.0f));
    source.SetClip(Clip("game", 5.0f));
    source.Play();
    other.Play();
    audio.SetListenerPaused(true);
    Frames(3);
    // The listener's pause held this source at its start for three frames, while the source that
    // ignores the pause ran on to 0.3.
    EXPECT_NEAR(source.time(), 0.0f, 1e-6f);
    EXPECT_NEAR(other.time(), 0.3f, 1e-4f);
    audio.SetListenerPaused(false);
    source.Pause();
    // A paused source does not count as playing, but it keeps its position: the two frames that
    // follow add nothing, and the one after UnPause brings it to 0.1.
    EXPECT_FALSE(source.isPlaying());
    Frames(2);
    source.UnPause();
    Frames(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
    source.SetTime(4.0f);
    Frames(1);
    EXPECT_NEAR(source.time(), 4.1f, 1e-4f);

    // Pausing the application holds every voice, those that ignore the listener's pause too.
    t.engine().SendApplicationEvent(engine::AppEvent::Pause);
    Frames(3);
    EXPECT_NEAR(source.time(), 4.1f, 1e-4f);
    // The menu source ran for 3 + 2 + 1 + 1 frames before this pause, which makes 0.7 s.
    EXPECT_NEAR(other.time(), 0.7f, 1e-4f);
    EXPECT_TRUE(Voice("menu")->held);
    t.engine().SendApplicationEvent(engine::AppEvent::Resume);
    Frames(1);
    EXPECT_NEAR(source.time(), 4.2f, 1e-4f);
    EXPECT_FALSE(Voice("menu")->held);
}

TEST_F(AudioSystemTest, GainFollowsMixerGroupsListenerVolumeAndDistance) {
    engine::AudioMixer mixer("Main");
    int master = mixer.AddGroup("Master");
    int sound = mixer.AddGroup("Sound", master);
    ASSERT_TRUE(mixer.ExposeParameter("Master Volume", master));
    ASSERT_TRUE(mixer.ExposeParameter("Sound Volume", sound));
    // The mixer is moved into the system, so later changes must go through the returned reference
    // and not the local variable.
    engine::AudioMixer& m = audio.AddMixer(std::move(mixer));
    EXPECT_TRUE(m.SetFloat("Sound Volume", 20 * std::log10(0.5f)));  // about -6.02 dB
    float db = 0;
    EXPECT_TRUE(m.GetFloat("Sound Volume", db));
    EXPECT_NEAR(db, -6.0206f, 1e-3f);
    // Only exposed names can be set or read; an unknown one gives false.
    EXPECT_FALSE(m.SetFloat("Music Volume", 0));
    EXPECT_FALSE(m.GetFloat("Music Volume", db));

    t.world().CreateObject("ears").AddComponent<engine::AudioListener>();
    speaker.transform().SetPosition({0, 0, 4});
    source.spatialBlend = 1;
    source.minDistance = 2;  // logarithmic: 2 / 4 = 0.5
    // Names the mixer and then the group; the authored source further down gives the group alone.
    source.outputAudioMixerGroup = "Main/Sound";
    audio.SetMasterVolume(0.5f);
    source.SetClip(Clip("bell", 5.0f));
    source.Play();
    Frames(1);
    ASSERT_NE(Voice("bell"), nullptr);
    // Three halves multiply to 0.125: the Sound group at about -6.02 dB, the listener's master
    // volume, and the distance. SetMasterVolume is separate from the mixer's exposed "Master
    // Volume".
    EXPECT_NEAR(Voice("bell")->gain, 0.5f * 0.5f * 0.5f, 1e-4f);
    EXPECT_EQ(Voice("bell")->position, engine::Vec3(0, 0, 4));

    // The source plays through Sound, a child of Master, so the parent's level reaches it. The
    // gain must be exactly 0, although -80 dB converted by the plain formula would still be
    // 0.0001.
    m.SetFloat("Master Volume", -80);  // silent, down the whole tree
    Frames(1);
    EXPECT_FLOAT_EQ(Voice("bell")->gain, 0);
    // With both parameters cleared the groups no longer reduce the gain. What remains is the
    // master volume of 0.5 times the linear rolloff, (6 - 4) / (6 - 2) = 0.5.
    m.ClearFloat("Master Volume");
    m.ClearFloat("Sound Volume");
    source.rolloffMode = engine::AudioRolloffMode::Linear;
    source.maxDistance = 6;  // 4 is half-way from 2 to 6
    Frames(1);
    EXPECT_NEAR(Voice("bell")->gain, 0.5f * 0.5f, 1e-4f);
}

TEST_F(AudioSystemTest, AuthoredSourcesLoadTheirClipOnceAndPlayWhenEnabled) {
    // Declared before the local engine, so the folder is still there while that engine is
    // destroyed.
    testing_support::TempDir data;
    engine::files::CreateFolders(data.path() / "audio");
    ASSERT_TRUE(
        engine::files::AtomicReplace(data.path() / "audio/woof.wav", audio_test::MakeTone(0.25f)));
    ASSERT_TRUE(engine::files::AtomicReplace(data.path() / "audio/main.mixer.json", R"({
        "name": "Main", "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
        "exposedParameters": [{"name": "Music Volume", "group": "Music", "decibels": -80}]})"));
    engine::EngineConfig config;
    config.dataDir = data.path();
    testing_support::TestEngine local(config);
    // The loader finds components by the type name in the JSON, so the type is registered before
    // the object is instantiated.
    local.engine().components().Register<AudioSource>();
    auto& system = local.engine().Service<engine::AudioSystem>();
    ASSERT_NE(system.LoadMixer("audio/main.mixer.json"), nullptr);
    engine::SceneObject* dog = local.engine().loader().InstantiateText(
        R"({"name": "dog", "components": [{"type": "AudioSource", "clip": "audio/woof.wav",
            "outputAudioMixerGroup": "Music", "volume": 0.5}]})",
        "test");
    ASSERT_NE(dog, nullptr);
    auto* woof = dog->GetComponent<AudioSource>();
    ASSERT_TRUE(woof && woof->clip());
    EXPECT_EQ(woof->clip()->name(), "woof");
    EXPECT_FLOAT_EQ(woof->clip()->length(), 0.25f);
    // Compares pointers: a second Load must return the clip the source already holds, not decode
    // the file again.
    EXPECT_EQ(woof->clip(),
              local.engine().Service<engine::AudioClipCache>().Load("audio/woof.wav"));
    EXPECT_TRUE(woof->isPlaying());  // played on awake
    local.Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(system.voices()[0].gain, 0);  // through the silenced music group
    // One frame was run before, so the time is now 0.3, past the clip's 0.25 s.
    local.Frames(2, 0.1f);
    EXPECT_FALSE(woof->isPlaying());

    // Capturing starts only here, so the count covers just the two failed loads: a missing file
    // and a path that leads out of the data folder.
    engine::ScopedLogCapture log;
    EXPECT_EQ(local.engine().Service<engine::AudioClipCache>().Load("audio/missing.wav"), nullptr);
    EXPECT_EQ(local.engine().Service<engine::AudioClipCache>().Load("../outside.wav"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST(AudioMixerData, DamagedFilesAreRejectedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each expected reason starts with the file name and the JSON path of the faulty value. A
    // group's parent must stand earlier in the list, which also rules out cycles.
    const Case cases[] = {
        {"{", "bad.json: /: broken JSON"},
        {R"({"groups": [{"name": "Master"}]})", "bad.json: /name: must be a non-empty text"},
        {R"({"name": "M", "groups": []})", "bad.json: /groups: must be a non-empty array"},
        {R"({"name": "M", "groups": [{"name": "A"}, {"name": "B", "parent": "C"}]})",
         "bad.json: /groups/1/parent: names no group listed before it"},
        {R"({"name": "M", "groups": [{"name": "A"}, {"name": "A"}]})",
         "bad.json: /groups/1/name: repeats the group 'A'"},
        {R"({"name": "M", "groups": [{"name": "A"}], "exposedParameters": [{"name": "V"}]})",
         "bad.json: /exposedParameters/0/group: is missing"},
        {R"({"name": "M", "groups": [{"name": "A"}],
             "exposedParameters": [{"name": "V", "group": "A"}, {"name": "V", "group": "A"}]})",
         "bad.json: /exposedParameters/1/name: repeats an exposed parameter"},
        {R"({"name": "M", "groups": [{"name": "A"}],
             "exposedParameters": [{"name": "V", "group": "A", "decibels": [1]}]})",
         "bad.json: /exposedParameters/0/decibels: expected a number, got an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::ScopedLogCapture log;
        const auto mixer = engine::AudioMixer::FromJson(c.json, "bad.json");
        ASSERT_FALSE(mixer.ok());
        EXPECT_NE(mixer.error().message.find(c.reason), std::string::npos) << mixer.error().message;
        // The reason must reach the log as well as the returned error.
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::Error));
    }
}

}  // namespace
