/*
 * Checks that a long clip can stay compact and be decoded piece by piece, sounding like the same
 * clip decoded whole. The parameterised fixture decodes the same bytes twice under two limits, and
 * the test compares the pair through their streams, then through data(). A second test plays a
 * music file from the engine's cache on a counting output device and watches how much memory the
 * clip holds. Reading data() makes a compact clip grow until its samples are released, so the
 * memory checks depend on their place in the sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WavBytes.h"
#include "platform/Files.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/AudioSystem.h"
#include "support/TestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;

// Read returns frames, not values, so the count is multiplied by the channels before copying: 500
// stereo frames are 1000 values. Zero frames end the loop and leave the stream at its end, so a
// caller must Seek before reading again.
std::vector<std::int16_t> ReadAll(engine::AudioStream& stream, int channels,
                                  std::size_t piece = 1000) {
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> buffer(piece);
    while (std::size_t frames = stream.Read(buffer))
        all.insert(all.end(), buffer.begin(),
                   buffer.begin() + std::ptrdiff_t(frames * std::size_t(channels)));
    return all;
}

std::string ToneOgg() {
    engine::ReadResult file =
        engine::files::ReadAll(std::filesystem::path(__FILE__).parent_path() / "data" / "tone.ogg");
    EXPECT_TRUE(file.ok) << file.error;
    return file.data;
}

// 1.5 s of a 220 Hz sine in stereo at 8 kHz, as 16-bit PCM.
std::string LongWav(std::vector<float>& samples) {
    for (int i = 0; i < 12000; ++i) {
        const float s = 0.5f * std::sin(float(i) * 2.0f * 3.14159265f * 220.0f / 8000.0f);
        samples.push_back(s);
        // The second channel is the first one inverted, so swapped or merged channels give wrong
        // values.
        samples.push_back(-s);
    }
    return audio_test::MakeWav({1, 16, 2, 8000}, samples);
}

struct StreamCase {
    const char* name;
    bool ogg;
};

class StreamedClip : public ::testing::TestWithParam<StreamCase> {
  protected:
    void SetUp() override {
        std::vector<float> written;
        const std::string bytes = GetParam().ogg ? ToneOgg() : LongWav(written);
        // The last argument decides the form: 1000 keeps the clip decoded, while 0.1 is below the
        // WAV's 1.5 s and leaves it compact.
        whole = AudioClip::Decode(bytes, "piece", {}, 1000.0f);
        streamed = AudioClip::Decode(bytes, "piece", {}, 0.1f);
        ASSERT_TRUE(whole && streamed);
    }
    AudioClipPtr whole;
    AudioClipPtr streamed;
};

}  // namespace

TEST_P(StreamedClip, ALongClipIsKeptCompactAndReadsLikeTheWholeOne) {
    EXPECT_FALSE(whole->streamed());
    ASSERT_TRUE(streamed->streamed());
    EXPECT_EQ(streamed->samples(), whole->samples());
    EXPECT_EQ(streamed->channels(), whole->channels());
    EXPECT_FLOAT_EQ(streamed->length(), whole->length());
    const std::size_t floats = whole->data().size() * sizeof(float);
    EXPECT_EQ(whole->memoryBytes(), floats);
    // 16-bit samples take half the room of floats: the WAV's 24000 values are 96000 bytes decoded
    // and 48000 as PCM, hence at most half rather than less.
    EXPECT_LE(streamed->memoryBytes(), floats / 2);

    auto reference = AudioClip::OpenStream(whole);
    auto reader = AudioClip::OpenStream(streamed);
    ASSERT_TRUE(reference && reader);
    const std::vector<std::int16_t> expected = ReadAll(*reference, whole->channels());
    ASSERT_EQ(expected.size(), std::size_t(whole->samples()) * std::size_t(whole->channels()));
    // Odd piece sizes end inside a decoded packet and across a frame.
    const std::vector<std::int16_t> read = ReadAll(*reader, whole->channels(), 777);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        ASSERT_NEAR(read[i], expected[i], 2) << "sample " << i;

    // A seek lands on the same frame as in the whole clip.
    const std::int64_t middle = whole->samples() / 2;
    // The reader stands at its end after ReadAll, so this also seeks backwards. For the WAV the
    // target is frame 6000, value 12000 in the expected samples.
    ASSERT_TRUE(reader->Seek(middle));
    std::vector<std::int16_t> after(64);
    ASSERT_EQ(reader->Read(after), 64u / std::size_t(whole->channels()));
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i], expected[std::size_t(middle) * std::size_t(whole->channels()) + i],
                    2);
    EXPECT_FALSE(reader->Seek(whole->samples() + 1));
    EXPECT_FALSE(reader->Seek(-1));

    // A device that cannot stream reads it whole once; the clip lets go of that afterwards.
    ASSERT_EQ(streamed->data().size(), whole->data().size());
    EXPECT_NEAR(streamed->data()[100], whole->data()[100], 1e-3f);
    // data() has decoded the streamed clip, so it holds the full floats until ReleaseSamples.
    EXPECT_GE(streamed->memoryBytes(), floats);
    streamed->ReleaseSamples();
    EXPECT_LE(streamed->memoryBytes(), floats / 2);
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamedClip,
                         ::testing::Values(StreamCase{"OggVorbis", true}, StreamCase{"Wav", false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A device without streaming, as the window's is: it reads every clip whole when a voice starts.
class WholeClipOutput final : public engine::AudioOutput {
  public:
    // Counts floats, not bytes. Calling data() makes a streamed clip decode itself whole.
    void VoiceStarted(const engine::Voice& voice) override { read += voice.clip->data().size(); }
    void VoiceStopped(const engine::Voice&) override {}
    void Update(std::span<const engine::Voice>, const engine::ListenerState&) override {}
    std::size_t read = 0;
};

}  // namespace

TEST(StreamedMusic, TheShippedMusicIsStreamedAndPlaysWithoutBeingHeldDecoded) {
    testing_support::TestEngine t;
    auto& clips = t.engine().Service<engine::AudioClipCache>();
    AudioClipPtr music = clips.Load("audio/music/title.ogg");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->streamed());
    EXPECT_GT(music->length(), 60.0f);
    const std::size_t decodedBytes =
        std::size_t(music->samples()) * std::size_t(music->channels()) * sizeof(float);
    EXPECT_GT(decodedBytes, 20u << 20);
    EXPECT_LT(music->memoryBytes(), 1u << 20);

    auto output = std::make_unique<WholeClipOutput>();
    // Taken before the move, so the count can still be read once the audio system owns the device.
    WholeClipOutput& device = *output;
    auto& audio = t.engine().Service<engine::AudioSystem>();
    audio.SetOutput(std::move(output));
    auto& source = t.world().CreateObject("radio").AddComponent<engine::AudioSource>();
    source.SetClip(music);
    source.loop = true;
    source.Play();
    t.Frames(15, 0.1f);
    // One full read in fifteen frames: a second decode would double the count.
    EXPECT_EQ(device.read, decodedBytes / sizeof(float));
    // The decoded samples, over 20 MiB, have been let go again after the voice started.
    EXPECT_LT(music->memoryBytes(), 1u << 20);
    EXPECT_NEAR(source.time(), 1.5f, 1e-3f);
    EXPECT_TRUE(source.isPlaying());
}
