#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class AudioStream;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Clips longer than this many seconds (music) are streamed: kept compact and read piece by piece.
inline constexpr float kStreamClipsLongerThan = 10;

// A sound read once into memory. A short clip holds float samples interleaved by channel; a
// streamed one holds the Ogg Vorbis file itself, or 16-bit samples when it came from a WAV file
// (a 70 s stereo piece is about 0.7 MB of Ogg Vorbis instead of 25 MB of floats).
class AudioClip {
  public:
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    // Decodes a WAV or Ogg Vorbis file (told apart by its first bytes); the whole file is checked
    // either way. A damaged or unsupported file is reported as an error naming `source` (or
    // `name`) and gives null.
    static AudioClipPtr Decode(std::string_view bytes, std::string name,
                               std::string_view source = {},
                               float streamLongerThan = kStreamClipsLongerThan);
    // `frames` frames of silence (tests, placeholders).
    static AudioClipPtr Silence(std::string name, int frames, int channels = 1,
                                int frequency = 44100);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    int samples() const { return frames_; }
    // Seconds.
    float length() const { return frequency_ > 0 ? float(frames_) / float(frequency_) : 0.0f; }
    bool streamed() const { return encoded_ || !pcm16_.empty(); }
    // The samples as floats. A streamed clip decodes them whole on the first call and keeps
    // them until ReleaseSamples: a device that cannot stream reads them once, then lets go.
    std::span<const float> data() const;
    void ReleaseSamples() const;
    // Reads the clip's samples from the start as 16-bit integers, whatever it holds; the stream
    // keeps what it reads from alive. Null for a null clip.
    static std::unique_ptr<AudioStream> OpenStream(const AudioClipPtr& clip);
    // What the clip keeps in memory for its sound, in bytes.
    std::size_t memoryBytes() const;

  private:
    struct Streamed {};
    AudioClip(Streamed, std::string name, int frequency, int channels, std::size_t frames);
    void SetFrames(std::size_t frames);

    std::string name_;
    int frequency_;
    int channels_;
    int frames_;
    std::vector<float> data_;
    std::shared_ptr<const std::string> encoded_;  // a streamed Ogg Vorbis file
    std::vector<std::int16_t> pcm16_;             // a streamed WAV file
    mutable std::vector<float> decoded_;          // data() of a streamed clip
};

}  // namespace engine
