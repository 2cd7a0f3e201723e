#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/DecodedAudio.h"

namespace engine {

// Decodes an Ogg Vorbis file in memory, one or two channels, at most ten minutes long. A damaged
// or unsupported file gives nullopt and the reason in `error`.
std::optional<DecodedAudio> ReadOggVorbis(std::string_view bytes, std::string& error);

}  // namespace engine
