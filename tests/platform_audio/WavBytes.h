/*
 * Builds complete WAV files in memory for tests. MakeWav encodes float samples into a data chunk,
 * then writes a format chunk and joins both behind a RIFF header; MakeTone calls it with the
 * default format. Multi-byte numbers go through Put16 and Put32, so the bytes come out
 * little-endian whatever the host's own order.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace audio_test {

// Little-endian writers for building sound files in tests.
inline void Put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

struct WavFormat {
    std::uint16_t coding = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    int bits = 16;
    int channels = 1;
    std::uint32_t rate = 8000;
};

// Encodes `samples` (interleaved, in [-1, 1]) in the given format as a whole WAV file.
inline std::string MakeWav(const WavFormat& f, const std::vector<float>& samples) {
    std::string data;
    for (float s : samples) {
        if (f.coding == 3) {
            if (f.bits == 32) {
                std::uint32_t raw;
                std::memcpy(&raw, &s, 4);
                Put32(data, raw);
            } else {
                double d = s;
                std::uint64_t raw;
                std::memcpy(&raw, &d, 8);
                Put32(data, static_cast<std::uint32_t>(raw));
                Put32(data, static_cast<std::uint32_t>(raw >> 32));
            }
        } else if (f.bits == 8) {
            data.push_back(static_cast<char>(static_cast<int>(s * 128.0f) + 128));
        } else if (f.bits == 16) {
            // The cast through a signed integer keeps negative samples in two's complement. 0.25
            // becomes 8191.75, is cut to 8191 (0x1FFF) and is written as FF 1F.
            Put16(data, static_cast<std::uint32_t>(static_cast<std::int32_t>(s * 32767.0f)));
        } else if (f.bits == 24) {
            auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(s * 8388607.0f));
            Put16(data, v & 0xFFFF);
            data.push_back(static_cast<char>((v >> 16) & 0xFF));
        } else {
            // The factor is a double because a float cannot hold 2147483647: it would round up to
            // 2^31, and a sample of 1 would overflow the cast.
            Put32(data, static_cast<std::uint32_t>(static_cast<std::int32_t>(s * 2147483647.0)));
        }
    }
    std::string fmt;
    Put16(fmt, f.coding);
    Put16(fmt, static_cast<std::uint32_t>(f.channels));
    Put32(fmt, f.rate);
    const std::uint32_t block = static_cast<std::uint32_t>(f.channels * f.bits / 8);
    Put32(fmt, f.rate * block);
    Put16(fmt, block);
    Put16(fmt, static_cast<std::uint32_t>(f.bits));
    if (f.coding == 0xFFFE) {
        // Bytes that follow in the extension: 2 + 4 + 2 + 14 = 22.
        Put16(fmt, 22);
        Put16(fmt, static_cast<std::uint32_t>(f.bits));
        Put32(fmt, f.channels == 1 ? 4u : 3u);
        Put16(fmt, 1);  // PCM sub-format, then the rest of its identifier
        // The explicit length is needed because the first byte is zero, which would otherwise end
        // the string at once.
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string out = "RIFF";
    // Counts what follows this field: "WAVE", two 8-byte chunk headers and both bodies. One
    // default sample gives 4 + 8 + 16 + 8 + 2 = 38.
    Put32(out, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
    out += "WAVE";
    out += "fmt ";
    Put32(out, static_cast<std::uint32_t>(fmt.size()));
    out += fmt;
    out += "data";
    Put32(out, static_cast<std::uint32_t>(data.size()));
    out += data;
    return out;
}

// A mono 16-bit tone of `seconds` at 8 kHz.
inline std::string MakeTone(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.25f);
    return MakeWav({}, samples);
}

}  // namespace audio_test
