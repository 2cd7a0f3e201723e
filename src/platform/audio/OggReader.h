#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioStream.h"
#include "platform/audio/DecodedAudio.h"

namespace engine {

// The longest clip decoded into memory, in seconds.
inline constexpr double kMaxOggSeconds = 600;

// Decodes an Ogg Vorbis file in memory, one or two channels, at most `maxSeconds` long. A damaged
// or unsupported file gives nullopt and the reason in `error`. The whole file is always checked;
// its samples are kept only for a file of at most `keepSeconds` (`frames` counts them either
// way), so a long file can be checked without being held decoded.
std::optional<DecodedAudio> ReadOggVorbis(std::string_view bytes, std::string& error,
                                          double maxSeconds = kMaxOggSeconds,
                                          double keepSeconds = kMaxOggSeconds);

// A stream over an Ogg Vorbis file that ReadOggVorbis accepted; it shares the bytes. Null when
// the file cannot be opened.
std::unique_ptr<AudioStream> OpenOggVorbisStream(std::shared_ptr<const std::string> bytes);

}  // namespace engine
