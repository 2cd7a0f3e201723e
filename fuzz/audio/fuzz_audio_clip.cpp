// Sound files from the data folder: decoding must never crash, and a clip that decodes must be
// consistent with its own description.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::AudioClipPtr clip = engine::AudioClip::Decode(bytes, "fuzz");
    if (!clip)
        return 0;
    if (clip->channels() < 1 || clip->channels() > 2 || clip->frequency() <= 0 ||
        clip->samples() <= 0 ||
        clip->data().size() != std::size_t(clip->samples()) * std::size_t(clip->channels()))
        std::abort();
    for (float s : clip->data())
        if (!(s >= -1.0f && s <= 1.0f))
            std::abort();
    return 0;
}
