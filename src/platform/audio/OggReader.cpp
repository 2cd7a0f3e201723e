/*
 * Decodes Ogg Vorbis data held in memory through libvorbisfile, in two ways. ReadOggVorbis runs
 * through the whole stream once, checks it and returns its format, its length and, if short
 * enough, its samples as floats. OpenOggVorbisStream gives out a stream that decodes 16-bit
 * samples on demand and shares ownership of the bytes. Both feed the library through callbacks
 * over a MemoryStream, which views the bytes without owning them, so the bytes must outlive the
 * decoder.
 */
#include "platform/audio/OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace engine {

namespace {

// pos stays between 0 and bytes.size(); Read relies on this when it subtracts.
struct MemoryStream {
    std::string_view bytes;
    std::size_t pos = 0;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (size == 0)
        return 0;
    // Whole items only, like fread: with 10 bytes left and a size of 4, a count of 5 yields 2
    // items and moves 8 bytes.
    std::size_t n = std::min(count, (s->bytes.size() - s->pos) / size);
    std::memcpy(out, s->bytes.data() + s->pos, n * size);
    s->pos += n * size;
    return n;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->pos)
                                            : static_cast<ogg_int64_t>(s->bytes.size());
    ogg_int64_t target = base + offset;
    // The end itself is a valid target, since the library seeks there to learn the length. A
    // refused seek leaves pos as it was.
    if (target < 0 || target > static_cast<ogg_int64_t>(s->bytes.size()))
        return -1;
    s->pos = static_cast<std::size_t>(target);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->pos);
}

// Frees the decoder however the decoding ends.
class VorbisFile {
  public:
    ~VorbisFile() {
        if (open)
            ov_clear(&file);
    }
    OggVorbis_File file{};
    // Set once ov_open_callbacks has succeeded; before that there is nothing to clear.
    bool open = false;
};

}  // namespace

std::optional<DecodedAudio> ReadOggVorbis(std::string_view bytes, std::string& error,
                                          double maxSeconds, double keepSeconds) {
    MemoryStream stream{bytes};
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    // Declared after the stream it reads from, so it is destroyed first.
    VorbisFile vf;
    if (ov_open_callbacks(&stream, &vf.file, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    vf.open = true;
    vorbis_info* info = ov_info(&vf.file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        error = "unsupported channel count (mono or stereo only)";
        return std::nullopt;
    }
    if (info->rate < 1000 || info->rate > 384000) {
        error = "implausible sample rate";
        return std::nullopt;
    }
    DecodedAudio out;
    out.frequency = static_cast<int>(info->rate);
    out.channels = info->channels;
    const std::size_t maxFrames = static_cast<std::size_t>(maxSeconds * info->rate);
    const std::size_t keepFrames =
        static_cast<std::size_t>(std::clamp(keepSeconds, 0.0, maxSeconds) * info->rate);
    std::size_t frames = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf.file, &pcm, 4096, &section);
        if (n == 0)
            break;
        // A gap in the data also comes back as a negative number, so a damaged file is refused as
        // a whole.
        if (n < 0) {
            error = "damaged audio data";
            return std::nullopt;
        }
        // Ogg allows several streams in a row, each with its own format. The samples go into one
        // array with one rate and channel count, so a change cannot be represented.
        vorbis_info* now = ov_info(&vf.file, section);
        if (!now || now->channels != out.channels || now->rate != info->rate) {
            error = "the stream changes its channels or rate";
            return std::nullopt;
        }
        frames += static_cast<std::size_t>(n);
        if (frames > maxFrames) {
            std::ostringstream limit;
            limit << "longer than " << maxSeconds << " seconds";
            error = limit.str();
            return std::nullopt;
        }
        // frames only grows, so once past the limit each later block lands here too: samples ends
        // up with the whole clip or with nothing. Decoding goes on for the checks and the length.
        if (frames > keepFrames) {
            out.samples = {};  // checked to the end, but not kept
            continue;
        }
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c) {
                float v = pcm[c][i];
                // Decoded Vorbis can overshoot the range of -1 to 1 slightly.
                out.samples.push_back(std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f);
            }
    }
    if (frames == 0) {
        error = "no samples";
        return std::nullopt;
    }
    out.frames = frames;
    return out;
}

namespace {

class OggVorbisStream final : public AudioStream {
  public:
    explicit OggVorbisStream(std::shared_ptr<const std::string> bytes)
        : bytes_(std::move(bytes)), stream_{*bytes_} {}

    bool Open() {
        // Inside this class Read and Seek mean the members, so the callbacks need the namespace in
        // front.
        ov_callbacks callbacks{engine::Read, engine::Seek, nullptr, Tell};
        if (ov_open_callbacks(&stream_, &vf_.file, nullptr, 0, callbacks) != 0)
            return false;
        vf_.open = true;
        const vorbis_info* info = ov_info(&vf_.file, -1);
        channels_ = info ? info->channels : 0;
        return channels_ == 1 || channels_ == 2;
    }

    std::size_t Read(std::span<std::int16_t> out) override {
        const std::size_t frameBytes = std::size_t(channels_) * sizeof(std::int16_t);
        std::size_t filled = 0;  // bytes
        // Rounded down to whole frames: 1001 stereo values make room for 500 frames, or 2000
        // bytes. channels_ must be set, so Open has to succeed first.
        const std::size_t wanted = out.size() / std::size_t(channels_) * frameBytes;
        auto* target = reinterpret_cast<char*>(out.data());
        while (filled < wanted) {
            int section = 0;
            const int chunk = static_cast<int>(std::min<std::size_t>(wanted - filled, 1 << 16));
            // Asks for little-endian, 2-byte, signed samples. One call often returns less than
            // requested, hence the loop.
            const long n = ov_read(&vf_.file, target + filled, chunk, 0, 2, 1, &section);
            if (n <= 0)
                break;  // the end, or a hole the check at load would have refused
            filled += static_cast<std::size_t>(n);
        }
        return filled / frameBytes;
    }

    bool Seek(std::int64_t frame) override {
        // The position just past the last frame is accepted; a Read from there returns 0.
        if (frame < 0 || frame > ov_pcm_total(&vf_.file, -1))
            return false;
        return ov_pcm_seek(&vf_.file, frame) == 0;
    }

  private:
    // The order of these members matters: stream_ is built from bytes_, and vf_ must go before
    // both. The library holds the address of stream_, so the object must not move once opened.
    std::shared_ptr<const std::string> bytes_;
    MemoryStream stream_;
    VorbisFile vf_;
    int channels_ = 0;
};

}  // namespace

std::unique_ptr<AudioStream> OpenOggVorbisStream(std::shared_ptr<const std::string> bytes) {
    if (!bytes)
        return nullptr;
    auto stream = std::make_unique<OggVorbisStream>(std::move(bytes));
    if (!stream->Open())
        return nullptr;
    return stream;
}

}  // namespace engine
