#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/DecodedAudio.h"

namespace engine {

// The longest clip decoded into memory, in seconds.
inline constexpr double kMaxOggSeconds = 600;

// Decodes an Ogg Vorbis file in memory, one or two channels, at most `maxSeconds` long. A damaged
// or unsupported file gives nullopt and the reason in `error`.
std::optional<DecodedAudio> ReadOggVorbis(std::string_view bytes, std::string& error,
                                          double maxSeconds = kMaxOggSeconds);

}  // namespace engine
