// A source that keeps its voice (as the sound pool's do): stopping or ending parks the voice,
// playing again rewinds the same voice, and the parked voice goes for good with its source.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "support/TestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A device that tells apart what the system asks of it.
class CountingOutput final : public engine::AudioOutput {
  public:
    void VoiceStarted(const engine::Voice&) override { ++started; }
    void VoiceStopped(const engine::Voice&) override { ++stopped; }
    void VoiceParked(const engine::Voice&) override { ++parked; }
    // Keeps the clip's name and not just a count, because a restarted voice may be playing a
    // different clip from before.
    void VoiceRestarted(const engine::Voice& v) override { restarted.push_back(v.clip->name()); }
    void Update(std::span<const engine::Voice>, const engine::ListenerState&) override {}
    int started = 0;
    int stopped = 0;
    int parked = 0;
    std::vector<std::string> restarted;
};

class KeptVoiceTest : public ::testing::Test {
  protected:
    KeptVoiceTest()
        : audio(t.engine().Service<engine::AudioSystem>()),
          speaker(t.world().CreateObject("speaker")),
          source(speaker.AddComponent<AudioSource>()) {
        auto device = std::make_unique<CountingOutput>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // audio system owns the device from then on.
        out = device.get();
        audio.SetOutput(std::move(device));
        source.playOnAwake = false;
        // Set for every test here; the last one switches it off again for comparison.
        source.keepVoice = true;
    }
    // At 1000 samples a second a clip of 0.2 s has 200 samples, so lengths in tenths of a second
    // line up with the frames.
    static engine::AudioClipPtr Clip(const char* name, float seconds) {
        return AudioClip::Silence(name, static_cast<int>(std::lround(seconds * 1000)), 1, 1000);
    }
    void Frames(int n) { t.Frames(n, 0.1f); }

    testing_support::TestEngine t;
    engine::AudioSystem& audio;
    engine::SceneObject& speaker;
    AudioSource& source;
    CountingOutput* out = nullptr;
};

TEST_F(KeptVoiceTest, StoppingParksTheVoiceAndPlayingAgainRewindsTheSameOne) {
    source.SetClip(Clip("bark", 1.0f));
    source.Play();
    // The id is what shows whether a later Play reuses this voice or makes a new one.
    const engine::VoiceId first = source.mainVoice();
    Frames(3);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio.voices().empty());
    ASSERT_EQ(audio.parkedVoices().size(), 1u);
    EXPECT_EQ(out->parked, 1);

    source.Play();
    EXPECT_EQ(source.mainVoice(), first);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.0f, 1e-6f) << "played from the start again";
    EXPECT_TRUE(audio.parkedVoices().empty());
    // The output sees one start, one park and one restart. A stop here would mean the voice had
    // been given up and built anew.
    EXPECT_EQ(out->started, 1);
    EXPECT_EQ(out->stopped, 0);
    EXPECT_EQ(out->restarted, std::vector<std::string>{"bark"});
}

TEST_F(KeptVoiceTest, AnEndedClipIsParkedAndAnotherClipPlaysOnTheSameVoice) {
    source.SetClip(Clip("intro", 0.2f));
    source.Play();
    const engine::VoiceId first = source.mainVoice();
    // 0.3 s is past the clip's 0.2, so the voice is parked by reaching its end, without a call to
    // Stop.
    Frames(3);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.parkedVoices().size(), 1u);

    source.SetClip(Clip("loop", 0.5f));
    source.loop = true;
    source.Play();
    // The voice is kept per source and not per clip: its id survives a change of both clip and
    // loop setting.
    EXPECT_EQ(source.mainVoice(), first);
    ASSERT_EQ(audio.voices().size(), 1u);
    EXPECT_EQ(audio.voices()[0].clip->name(), "loop");
    // 0.7 s takes the 0.5 s clip into its second pass. The output still hears of a single restart,
    // so wrapping round is not reported as one.
    Frames(7);
    EXPECT_TRUE(source.isPlaying()) << "it loops";
    EXPECT_EQ(out->restarted, std::vector<std::string>{"loop"});
    EXPECT_EQ(out->started, 1);
}

TEST_F(KeptVoiceTest, TheParkedVoiceGoesWithItsSourceAndOneShotsAreNotKept) {
    source.SetClip(Clip("bark", 1.0f));
    source.Play();
    source.PlayOneShot(Clip("click", 1.0f));
    // Two voices are live at this point. Switching the object off parks the main voice and stops
    // the one-shot, which accounts for the single stop below.
    speaker.SetActive(false);  // as the pool does with a sound that has ended
    EXPECT_TRUE(audio.voices().empty());
    EXPECT_EQ(audio.parkedVoices().size(), 1u) << "the main voice only";
    EXPECT_EQ(out->stopped, 1);

    t.world().Destroy(speaker);
    // A frame is run after Destroy before the result is checked. The second stop is the parked
    // voice being given up; the first was the one-shot.
    Frames(1);
    EXPECT_TRUE(audio.parkedVoices().empty());
    EXPECT_EQ(out->stopped, 2);
}

TEST_F(KeptVoiceTest, ASourceThatDoesNotKeepItsVoiceStartsANewOneEachTime) {
    source.keepVoice = false;
    source.SetClip(Clip("bark", 1.0f));
    source.Play();
    const engine::VoiceId first = source.mainVoice();
    source.Stop();
    source.Play();
    // Without keepVoice, Stop ends the voice for good and Play makes another with a new id. That
    // gives two starts but one stop, because the second voice is still playing.
    EXPECT_NE(source.mainVoice(), first);
    EXPECT_TRUE(audio.parkedVoices().empty());
    EXPECT_EQ(out->started, 2);
    EXPECT_EQ(out->stopped, 1);
}

}  // namespace
