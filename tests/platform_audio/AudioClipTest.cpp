/*
 * Decodes sound files held in memory and checks the clip that results, or the reason logged when
 * decoding gives null. WAV bytes are generated in several codings, and most of the damaged ones
 * are made by patching or cutting one good file. Ogg bytes are read from a file beside this source
 * by a fixture, then decoded whole, held against a length limit, or damaged first.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/OggReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "WavBytes.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

using audio_test::MakeWav;
using audio_test::WavFormat;
using engine::AudioClip;

TEST(AudioClipDecoding, WavCodingsDecodeToTheSameSamples) {
    // Values every coding holds exactly (within one step of the coarsest, 8 bits).
    const std::vector<float> written = {0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 0.75f};
    struct Case {
        WavFormat format;
        float tolerance;
    };
    // A format row gives coding, bits, channels and rate. The tolerance of the 8 and 16 bit rows
    // is one step of that coding, 1/128 or 1/32768, while the two rows with tolerance 0 must
    // return the written values apart from float rounding.
    const Case cases[] = {
        {{1, 8, 1, 8000}, 1.0f / 128},
        {{1, 16, 2, 22050}, 1.0f / 32768},
        {{1, 24, 1, 44100}, 1e-6f},
        {{1, 32, 2, 48000}, 1e-6f},
        {{3, 32, 1, 11025}, 0},
        {{3, 64, 2, 16000}, 0},
        {{0xFFFE, 16, 2, 8000}, 1.0f / 32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "coding " << c.format.coding << ", " << c.format.bits
                                        << " bits, " << c.format.channels << " channels");
        auto clip = AudioClip::Decode(MakeWav(c.format, written), "tone");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->frequency(), static_cast<int>(c.format.rate));
        EXPECT_EQ(clip->channels(), c.format.channels);
        // samples() counts per channel, while data() holds the channels together: the six written
        // values are six samples in mono but three in stereo.
        EXPECT_EQ(clip->samples(), static_cast<int>(written.size()) / c.format.channels);
        EXPECT_FLOAT_EQ(clip->length(), float(clip->samples()) / float(c.format.rate));
        ASSERT_EQ(clip->data().size(), written.size());
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_NEAR(clip->data()[i], written[i], c.tolerance + 1e-6f) << "sample " << i;
    }
}

TEST(AudioClipDecoding, DamagedAndUnsupportedFilesAreRejectedWithAReason) {
    const std::string good = MakeWav({}, {0.1f, 0.2f, 0.3f, 0.4f});
    // Overwrites bytes in a copy of the good file without changing its length, so the offsets
    // listed below stay valid and one field at a time goes wrong.
    auto patched = [&](std::size_t at, std::string bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    // Offsets in `good`: 12 "fmt ", 16 its size, 20 coding, 22 channels, 24 rate, 32 block,
    // 34 bits, 36 "data", 40 its size.
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // Patches with zero bytes pass an explicit length, since a string built from a plain literal
    // would end at the first zero. Two cases look alike but differ: cutting at 36 removes the data
    // chunk altogether, while cutting at 45 leaves the chunk with a single byte, which yields no
    // samples.
    const Case cases[] = {
        {"", "neither a WAV nor an Ogg Vorbis file"},
        {"ID3\x03 not a sound", "neither a WAV nor an Ogg Vorbis file"},
        {good.substr(0, 10), "not a RIFF/WAVE file"},
        {patched(8, "AVI "), "not a RIFF/WAVE file"},
        {good.substr(0, good.size() - 3), "chunk 'data' runs past the end of the file"},
        {patched(16, std::string("\x0E\x00\x00\x00", 4)), "format chunk too short"},
        {patched(20, std::string("\x02\x00", 2)), "unsupported sample coding 2"},
        {patched(22, std::string("\x04\x00", 2)), "unsupported channel count 4"},
        {patched(24, std::string("\x00\x00\x00\x00", 4)), "implausible sample rate 0"},
        {patched(34, std::string("\x0C\x00", 2)), "unsupported sample size of 12 bits"},
        {patched(32, std::string("\x04\x00", 2)), "block size does not match"},
        {patched(12, "junk"), "sample data before the format chunk"},
        {std::string("RIFF\x0C\x00\x00\x00WAVEjunk\x00\x00\x00\x00", 20), "no format chunk"},
        {patched(40, std::string("\x01\x00\x00\x00", 4)).substr(0, 45), "no samples"},
        {good.substr(0, 36), "no sample data"},
        {"OggS" + std::string(60, '\x01'), "not an Ogg Vorbis stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        engine::ScopedLogCapture log;
        // The third argument is the path the log line names; the damaged Ogg test leaves it out
        // and finds the clip's name in its place.
        EXPECT_EQ(AudioClip::Decode(c.bytes, "bad", "audio/bad.wav"), nullptr);
        EXPECT_TRUE(log.Contains(std::string("audio clip audio/bad.wav: ") + c.reason,
                                 engine::LogLevel::Error))
            << (log.Lines().empty() ? "(no line)" : log.Lines()[0].text);
    }
}

// data/tone.ogg is made by make_ogg_tone.py: 0.5 s of 440 Hz at half amplitude, mono, 22050 Hz.
class OggClip : public ::testing::Test {
  protected:
    // The path comes from __FILE__, so the data folder must still lie beside the source when the
    // test runs. A failed ASSERT here keeps the test body from running on empty bytes.
    void SetUp() override {
        engine::ReadResult file = engine::files::ReadAll(
            std::filesystem::path(__FILE__).parent_path() / "data" / "tone.ogg");
        ASSERT_TRUE(file.ok) << file.error;
        bytes = file.data;
    }
    std::string bytes;
};

TEST_F(OggClip, DecodesToTheToneThatWasEncoded) {
    auto clip = AudioClip::Decode(bytes, "tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    // 0.5 s at 22050 samples a second.
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    float peak = 0;
    int crossings = 0;
    // Starts at 1 because each sample is compared with the one before it. A crossing is a change
    // between negative and non-negative, so an exact zero counts as positive.
    for (std::size_t i = 1; i < clip->data().size(); ++i) {
        peak = std::max(peak, std::fabs(clip->data()[i]));
        crossings += (clip->data()[i - 1] < 0) != (clip->data()[i] < 0);
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);
    EXPECT_NEAR(crossings, 440, 20);  // two a period, 220 periods
}

TEST_F(OggClip, AClipLongerThanTheLimitIsRefused) {
    std::string error;
    // The tone lasts 0.5 s, between the two limits: 1.0 accepts it and 0.4 must refuse it with a
    // reason.
    EXPECT_TRUE(engine::ReadOggVorbis(bytes, error, 1.0)) << error;
    EXPECT_FALSE(engine::ReadOggVorbis(bytes, error, 0.4));
    EXPECT_EQ(error, "longer than 0.4 seconds");
    EXPECT_EQ(engine::kMaxOggSeconds, 600) << "ten minutes for the game's clips";
}

TEST_F(OggClip, ADamagedPageIsRejected) {
    // Well past the headers, inside the sound's pages.
    ASSERT_GT(bytes.size(), 3500u);
    // Flips bits in 100 bytes; XOR with a value other than zero changes each one for certain. The
    // last 200 bytes stay as they were.
    for (std::size_t i = bytes.size() - 300; i < bytes.size() - 200; ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    engine::ScopedLogCapture log;
    EXPECT_EQ(AudioClip::Decode(bytes, "tone"), nullptr);
    // The page fails its checksum and is dropped; what remains holds no sound.
    EXPECT_TRUE(log.Contains("audio clip tone: no samples", engine::LogLevel::Error))
        << (log.Lines().empty() ? "(no line)" : log.Lines()[0].text);
}

}  // namespace
