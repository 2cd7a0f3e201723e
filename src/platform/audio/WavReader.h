#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/DecodedAudio.h"

namespace engine {

// Reads a RIFF/WAVE file: integer PCM of 8, 16, 24 or 32 bits or float samples of 32 or 64 bits
// (also in the extensible format), one or two channels. A damaged or unsupported file gives
// nullopt and the reason in `error`.
std::optional<DecodedAudio> ReadWav(std::string_view bytes, std::string& error);

}  // namespace engine
