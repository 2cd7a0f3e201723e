/*
 * Holds decoded sound as interleaved floats and builds it either from file bytes or as silence.
 * Decode picks a reader by the leading bytes, and a reader's failure text ends up in one logged
 * error. Both factories go through the constructor, which settles the channel and frame counts.
 */
#include "platform/audio/AudioClip.h"

#include <limits>

#include "platform/Log.h"
#include "platform/audio/OggReader.h"
#include "platform/audio/WavReader.h"

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 0),
      channels_(channels > 0 ? channels : 1),
      frames_(0),
      data_(std::move(samples)) {
    // Counted in the body because data_ is declared after frames_ and is still unset when frames_
    // is initialised. An incomplete last frame is not counted: 5 samples in 2 channels make 2
    // frames.
    std::size_t frames = data_.size() / std::size_t(channels_);
    frames_ = frames > std::size_t(std::numeric_limits<int>::max())
                  ? std::numeric_limits<int>::max()
                  : static_cast<int>(frames);
}

AudioClipPtr AudioClip::Decode(std::string_view bytes, std::string name, std::string_view source) {
    std::string error;
    std::optional<DecodedAudio> decoded;
    if (bytes.starts_with("RIFF"))
        decoded = ReadWav(bytes, error);
    else if (bytes.starts_with("OggS"))
        decoded = ReadOggVorbis(bytes, error);
    else
        error = "neither a WAV nor an Ogg Vorbis file";
    if (!decoded) {
        Log::Error("audio clip " + (source.empty() ? name : std::string(source)) + ": " + error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), decoded->frequency, decoded->channels,
                                             std::move(decoded->samples));
}

AudioClipPtr AudioClip::Silence(std::string name, int frames, int channels, int frequency) {
    if (frames < 0)
        frames = 0;
    if (channels < 1)
        channels = 1;
    // Widened before multiplying, so large counts do not overflow int.
    return std::make_shared<const AudioClip>(
        std::move(name), frequency, channels,
        std::vector<float>(std::size_t(frames) * std::size_t(channels), 0.0f));
}

}  // namespace engine
