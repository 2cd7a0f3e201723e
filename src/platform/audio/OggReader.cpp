#include "platform/audio/OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace engine {

namespace {

struct MemoryStream {
    std::string_view bytes;
    std::size_t pos = 0;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (size == 0)
        return 0;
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
    bool open = false;
};

}  // namespace

std::optional<DecodedAudio> ReadOggVorbis(std::string_view bytes, std::string& error,
                                          double maxSeconds) {
    MemoryStream stream{bytes};
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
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
    std::size_t frames = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf.file, &pcm, 4096, &section);
        if (n == 0)
            break;
        if (n < 0) {
            error = "damaged audio data";
            return std::nullopt;
        }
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
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c) {
                float v = pcm[c][i];
                out.samples.push_back(std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f);
            }
    }
    if (frames == 0) {
        error = "no samples";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
