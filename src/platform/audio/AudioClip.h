#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound decoded once into memory: float samples interleaved by channel.
class AudioClip {
  public:
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    // Decodes a WAV or Ogg Vorbis file (told apart by its first bytes). A damaged or
    // unsupported file is reported as an error naming `source` (or `name`) and gives null.
    static AudioClipPtr Decode(std::string_view bytes, std::string name,
                               std::string_view source = {});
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
    std::span<const float> data() const { return data_; }

  private:
    std::string name_;
    int frequency_;
    int channels_;
    int frames_;
    std::vector<float> data_;
};

}  // namespace engine
