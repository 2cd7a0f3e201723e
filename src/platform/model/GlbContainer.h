#pragma once

#include <string>
#include <string_view>

namespace engine {

// The parts of a binary glTF file (".glb"): a 12-byte header, a JSON chunk and an optional
// binary chunk, each found strictly inside the file.
struct GlbChunks {
    bool ok = false;
    std::string_view json;
    std::string_view binary;
    std::string error;  // a human-readable reason when not ok
    explicit operator bool() const { return ok; }
};

// True when the data begins with the binary glTF magic "glTF".
bool HasGlbMagic(std::string_view bytes);

// Checks the header and the chunk table against the data's real size: a truncated file, a
// chunk that claims more bytes than there are, or chunks of the wrong kind are refused.
GlbChunks SplitGlb(std::string_view bytes);

}  // namespace engine
