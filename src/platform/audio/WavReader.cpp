/*
 * Walks the chunks of a RIFF/WAVE file and converts its samples to floats. The format chunk is
 * checked in full and its values kept; the first data chunk after it is converted sample by sample
 * and ends the walk, while other chunks are skipped. Because sizes and codings are settled before
 * any sample is read, the conversion itself has no error path.
 */
#include "platform/audio/WavReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Built byte by byte, so it reads little-endian values on any host and at any alignment.
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Gives one sample in [-1, 1]. The caller must have checked the format and bits, and p must have
// bits / 8 readable bytes.
float Sample(const unsigned char* p, std::uint16_t format, int bits) {
    if (format == kFloat) {
        double v = 0;
        if (bits == 32) {
            float f;
            std::uint32_t raw = U32(p);
            // Copies the bit pattern; a cast would convert the integer's value instead.
            std::memcpy(&f, &raw, sizeof f);
            v = f;
        } else {
            std::uint64_t raw = std::uint64_t(U32(p)) | std::uint64_t(U32(p + 4)) << 32;
            std::memcpy(&v, &raw, sizeof v);
        }
        if (!std::isfinite(v))
            return 0;
        return static_cast<float>(v < -1 ? -1 : (v > 1 ? 1 : v));
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives about 0.992.
            return (float(p[0]) - 128.0f) / 128.0f;
        case 16:
            // Dividing by 32768 maps the lowest value to exactly -1, and the highest, 32767, to
            // just under 1.
            return float(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        case 24: {
            // Extends the sign by hand: bytes FF FF FF read as 16777215, and taking away 16777216
            // leaves -1.
            std::int32_t v = std::int32_t(p[0] | p[1] << 8 | p[2] << 16);
            if (v & 0x800000)
                v -= 0x1000000;
            return float(v) / 8388608.0f;
        }
        // Only 32 bits are left here, since ReadWav lets no other PCM size through.
        default:
            return float(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
    }
}

}  // namespace

std::optional<DecodedAudio> ReadWav(std::string_view bytes, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // The length test comes first so that the comparisons stay inside the buffer. The size stored
    // in the RIFF header is not consulted.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    bool haveFormat = false;
    std::uint16_t format = 0;
    int channels = 0;
    int bits = 0;
    std::uint32_t rate = 0;
    std::size_t blockAlign = 0;
    std::size_t pos = 12;
    // A chunk header takes 8 bytes; fewer bytes left over at the end are ignored.
    while (pos + 8 <= size) {
        const unsigned char* chunk = data + pos;
        const std::size_t chunkSize = U32(chunk + 4);
        const std::size_t body = pos + 8;
        // Compared by subtraction because body + chunkSize could overflow where size_t has 32
        // bits; body is at most size here.
        if (chunkSize > size - body) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                    "' runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            const unsigned char* f = data + body;
            format = U16(f);
            channels = U16(f + 2);
            rate = U32(f + 4);
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            if (format == kExtensible) {
                if (chunkSize < 40) {
                    error = "extensible format chunk too short";
                    return std::nullopt;
                }
                format = U16(f + 24);  // the sub-format's first two bytes name the coding
            }
            if (format != kPcm && format != kFloat) {
                error =
                    "unsupported sample coding " + std::to_string(format) + " (only PCM and float)";
                return std::nullopt;
            }
            bool bitsOk = format == kPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                                         : (bits == 32 || bits == 64);
            if (!bitsOk) {
                error = "unsupported sample size of " + std::to_string(bits) + " bits";
                return std::nullopt;
            }
            if (channels < 1 || channels > 2) {
                error = "unsupported channel count " + std::to_string(channels) +
                        " (mono or stereo only)";
                return std::nullopt;
            }
            if (rate < 1000 || rate > 384000) {
                error = "implausible sample rate " + std::to_string(rate);
                return std::nullopt;
            }
            // For 16-bit stereo this must be 2 x 2 = 4. The check also rules out 0, which the data
            // chunk divides by.
            if (blockAlign != std::size_t(channels) * std::size_t(bits / 8)) {
                error = "block size does not match channels and sample size";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without the format, blockAlign is still 0 and the bytes have no meaning.
            if (!haveFormat) {
                error = "sample data before the format chunk";
                return std::nullopt;
            }
            const std::size_t frames = chunkSize / blockAlign;  // a partial last frame is dropped
            if (frames == 0) {
                error = "no samples";
                return std::nullopt;
            }
            DecodedAudio out;
            out.frequency = static_cast<int>(rate);
            out.channels = channels;
            out.samples.resize(frames * std::size_t(channels));
            const std::size_t step = std::size_t(bits / 8);
            const unsigned char* p = data + body;
            // The file interleaves channels the same way as DecodedAudio, so one straight pass is
            // enough.
            for (float& s : out.samples) {
                s = Sample(p, format, bits);
                p += step;
            }
            return out;
        }
        // Chunks are padded to an even length, and the pad byte is not part of the stored size: a
        // 5 byte body at 20 puts the next chunk at 26.
        pos = body + chunkSize + (chunkSize & 1);
    }
    // Reached when the chunks run out before a data chunk.
    error = haveFormat ? "no sample data" : "no format chunk";
    return std::nullopt;
}

}  // namespace engine
