/*
 * Plays a short tone through the OpenAL output and checks that sound arrives, using OpenAL's wave
 * driver so that the mix lands in a file instead of a sound card. The test writes a driver config,
 * points the environment at it, plays one voice for about half a second, and then parses the file
 * with a small RIFF reader that counts samples above a threshold. The config and environment must
 * be in place before the device opens, and the output must be gone before the file is read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/Files.h"
#include "platform/backends/sdl/OpenAlOutput.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TempDir;

namespace {
// Loud samples in a WAV file as OpenAL's wave writer leaves it (16-bit or float, maybe in the
// extensible header); -1 when the file is not such a file.
long CountLoudSamples(const std::string& bytes) {
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    // Both readers assemble little-endian values and check no bounds themselves.
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return -1;
    unsigned format = 0, bits = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            format = u16(body);
            bits = u16(body + 14);
            if (format == 0xFFFE)
                format = u16(body + 24);  // the sub-format's first two bytes
        } else if (id == "data") {
            // A size field of 0xFFFFFFFF is cut to the bytes that follow the header, so the loop
            // stays inside the string.
            size = std::min(size, bytes.size() - body);  // a writer may leave the size open
            long loud = 0;
            const std::size_t step = bits / 8;
            for (std::size_t i = body; step && i + step <= body + size; i += step) {
                float v = 0;
                if (format == 3 && bits == 32)
                    std::memcpy(&v, bytes.data() + i, 4);
                else if (format == 1 && bits == 16)
                    v = static_cast<float>(static_cast<std::int16_t>(u16(i))) / 32768.0f;
                else
                    return -1;
                loud += std::fabs(v) > 0.01f;
            }
            return loud;
        }
        // RIFF pads odd chunks to an even length: a 5-byte chunk with its body at 20 puts the next
        // header at 26.
        at = body + size + (size & 1);
    }
    return -1;
}
}  // namespace

TEST(OpenAlOutput, PlaysAClipThatReachesTheSoundDevice) {
    TempDir dir;
    const auto wav = dir.path() / "out.wav";
    const auto conf = dir.path() / "alsoft.conf";
    // The temporary stream closes at the end of this statement, so the config is on disk before
    // OpenAL looks for it.
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << wav.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    {
        // A quarter of a second, 11025 mono samples, which is shorter than the 500 ms of updates
        // below.
        std::vector<float> samples(44100 / 4);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] =
                0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / 44100.0f);
        auto clip = std::make_shared<const AudioClip>("tone", 44100, 1, std::move(samples));
        std::string error;
        auto output = OpenAlOutput::Open(error);
        ASSERT_TRUE(output) << error;
        Voice voice;
        voice.id = 1;
        voice.clip = clip;
        output->VoiceStarted(voice);
        EXPECT_EQ(output->playingSources(), 1u);
        ListenerState listener;
        for (int i = 0; i < 25; ++i) {  // the device mixes on its own thread in real time
            output->Update(std::span<const Voice>(&voice, 1), listener);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        output->VoiceStopped(voice);
    }
    unsetenv("ALSOFT_CONF");
    unsetenv("ALSOFT_DRIVERS");
    const ReadResult written = files::ReadAll(wav);
    ASSERT_TRUE(written) << written.error;
    EXPECT_GT(CountLoudSamples(written.data), 2000) << "the tone did not reach the file";
}
