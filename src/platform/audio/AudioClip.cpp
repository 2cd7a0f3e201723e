/*
 * Decodes sound files into clips and hands out their samples, either as one block of floats or as
 * a stream of 16-bit integers. Decode picks one of three stores: data_ for short sounds, encoded_
 * for long Ogg Vorbis and pcm16_ for long WAV, and streamed() later tells from the last two how
 * the clip is held. data() fills decoded_ on demand for the streamed kinds, while OpenStream reads
 * the store directly. These three stores stay unchanged once Decode returns, which lets streams
 * keep spans into them.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/OggReader.h"
#include "platform/audio/WavReader.h"

namespace engine {

namespace {

// 0.5 becomes 16383.5 and rounds to 16384. The scale is the same on both sides, so -1 gives -32767
// and -32768 is not produced.
std::int16_t ToPcm16(float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

// A stream over samples the clip holds whole (floats or 16-bit integers).
template <class Sample>
class HeldSamplesStream final : public AudioStream {
  public:
    HeldSamplesStream(std::span<const Sample> samples, int channels)
        : samples_(samples), channels_(static_cast<std::size_t>(channels)) {}

    std::size_t Read(std::span<std::int16_t> out) override {
        // Only whole frames are copied. With two channels, room for 7 samples and 10 left, min(3,
        // 5) gives 3 frames, so 6 samples; at the end the result is 0. channels_ must not be 0,
        // which the clip's constructors see to.
        const std::size_t frames =
            std::min(out.size() / channels_, (samples_.size() - position_) / channels_);
        const std::size_t count = frames * channels_;
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<Sample, float>)
                out[i] = ToPcm16(samples_[position_ + i]);
            else
                out[i] = samples_[position_ + i];
        }
        position_ += count;
        return frames;
    }
    bool Seek(std::int64_t frame) override {
        // The position just after the last frame is accepted; the next Read then returns 0.
        if (frame < 0 || static_cast<std::size_t>(frame) * channels_ > samples_.size())
            return false;
        position_ = static_cast<std::size_t>(frame) * channels_;
        return true;
    }

  private:
    std::span<const Sample> samples_;
    std::size_t channels_;
    std::size_t position_ = 0;  // samples
};

// Keeps the clip alive as long as a stream over its samples is open.
class OwningStream final : public AudioStream {
  public:
    OwningStream(AudioClipPtr clip, std::unique_ptr<AudioStream> inner)
        : clip_(std::move(clip)), inner_(std::move(inner)) {}
    std::size_t Read(std::span<std::int16_t> out) override { return inner_->Read(out); }
    bool Seek(std::int64_t frame) override { return inner_->Seek(frame); }

  private:
    // Declared before inner_ so that it is destroyed after it: inner_ holds a span into this
    // clip's samples.
    AudioClipPtr clip_;
    std::unique_ptr<AudioStream> inner_;
};

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 0),
      channels_(channels > 0 ? channels : 1),
      frames_(0),
      data_(std::move(samples)) {
    SetFrames(data_.size() / std::size_t(channels_));
}

// Leaves the sample stores empty. Decode must then fill encoded_ or pcm16_, or streamed() would be
// false.
AudioClip::AudioClip(Streamed, std::string name, int frequency, int channels, std::size_t frames)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 0),
      channels_(channels > 0 ? channels : 1),
      frames_(0) {
    SetFrames(frames);
}

void AudioClip::SetFrames(std::size_t frames) {
    frames_ = frames > std::size_t(std::numeric_limits<int>::max())
                  ? std::numeric_limits<int>::max()
                  : static_cast<int>(frames);
}

AudioClipPtr AudioClip::Decode(std::string_view bytes, std::string name, std::string_view source,
                               float streamLongerThan) {
    std::string error;
    std::optional<DecodedAudio> decoded;
    const bool ogg = bytes.starts_with("OggS");
    if (bytes.starts_with("RIFF")) {
        decoded = ReadWav(bytes, error);
    } else if (ogg) {
        // A long file is checked whole but not kept decoded.
        const double keepSeconds = std::max(0.0f, streamLongerThan);
        decoded = ReadOggVorbis(bytes, error, kMaxOggSeconds, keepSeconds);
        // Without samples the clip is made to stream. `bytes` is only a view, so the clip takes
        // its own copy of the file.
        if (decoded && decoded->samples.empty()) {
            auto clip = std::shared_ptr<AudioClip>(
                new AudioClip(Streamed{}, std::move(name), decoded->frequency, decoded->channels,
                              decoded->frames));
            clip->encoded_ = std::make_shared<const std::string>(bytes);
            return clip;
        }
    } else {
        error = "neither a WAV nor an Ogg Vorbis file";
    }
    if (!decoded) {
        Log::Error("audio clip " + (source.empty() ? name : std::string(source)) + ": " + error);
        return nullptr;
    }
    const std::size_t channels = std::size_t(std::max(decoded->channels, 1));
    const std::size_t frames = decoded->samples.size() / channels;
    // Ogg files were already sorted by length above. At 44100 Hz and a limit of 10 s, 441000
    // frames stay floats and 441001 are kept as 16-bit samples, half the size.
    if (!ogg && decoded->frequency > 0 &&
        double(frames) > double(std::max(0.0f, streamLongerThan)) * decoded->frequency) {
        auto clip = std::shared_ptr<AudioClip>(new AudioClip(
            Streamed{}, std::move(name), decoded->frequency, decoded->channels, frames));
        clip->pcm16_.resize(decoded->samples.size());
        std::transform(decoded->samples.begin(), decoded->samples.end(), clip->pcm16_.begin(),
                       ToPcm16);
        return clip;
    }
    return std::make_shared<const AudioClip>(std::move(name), decoded->frequency, decoded->channels,
                                             std::move(decoded->samples));
}

AudioClipPtr AudioClip::Silence(std::string name, int frames, int channels, int frequency) {
    // Negative counts must be caught before the casts to std::size_t, where -1 would become a huge
    // number.
    if (frames < 0)
        frames = 0;
    if (channels < 1)
        channels = 1;
    return std::make_shared<const AudioClip>(
        std::move(name), frequency, channels,
        std::vector<float>(std::size_t(frames) * std::size_t(channels), 0.0f));
}

std::span<const float> AudioClip::data() const {
    if (!streamed())
        return data_;
    // Also true after a failed decode, so the next call tries again. This fills a mutable member
    // without a lock, so threads sharing a streamed clip must take turns, and a span into decoded_
    // must not be used after ReleaseSamples.
    if (decoded_.empty()) {
        if (encoded_) {
            std::string error;
            if (auto whole = ReadOggVorbis(*encoded_, error))
                decoded_ = std::move(whole->samples);
            else  // the file passed this check when it was read
                Log::Error("audio clip " + name_ + ": " + error);
        } else {
            decoded_.resize(pcm16_.size());
            std::transform(pcm16_.begin(), pcm16_.end(), decoded_.begin(),
                           [](std::int16_t s) { return float(s) / 32767.0f; });
        }
    }
    return decoded_;
}

void AudioClip::ReleaseSamples() const {
    decoded_ = {};
}

std::unique_ptr<AudioStream> AudioClip::OpenStream(const AudioClipPtr& clip) {
    if (!clip)
        return nullptr;
    // This stream is given a share of encoded_ itself. The other stores are plain members of the
    // clip, so their stream has to hold the clip.
    if (clip->encoded_)
        return OpenOggVorbisStream(clip->encoded_);
    std::unique_ptr<AudioStream> held;
    if (!clip->pcm16_.empty())
        held = std::make_unique<HeldSamplesStream<std::int16_t>>(clip->pcm16_, clip->channels_);
    else
        held = std::make_unique<HeldSamplesStream<float>>(clip->data_, clip->channels_);
    return std::make_unique<OwningStream>(clip, std::move(held));
}

std::size_t AudioClip::memoryBytes() const {
    // A streamed WAV clip counts 2 bytes per sample, and 6 while data() has its floats as well.
    return data_.size() * sizeof(float) + (encoded_ ? encoded_->size() : 0) +
           pcm16_.size() * sizeof(std::int16_t) + decoded_.size() * sizeof(float);
}

}  // namespace engine
