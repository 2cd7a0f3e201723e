/*
 * Splits a binary glTF file into views of its JSON and binary chunks without copying, so the views
 * last only as long as the caller's bytes. The checks go from front to back, each making sure that
 * the bytes read next are there, and the first that fails returns only its reason.
 */
#include "platform/model/GlbContainer.h"

#include <cstdint>

namespace engine {

namespace {

// Compared with words read lowest byte first: 4A 53 4F 4E ("JSON") gives 0x4E4F534A.
constexpr std::uint32_t kChunkJson = 0x4E4F534A;    // "JSON"
constexpr std::uint32_t kChunkBinary = 0x004E4942;  // "BIN\0"
constexpr std::uint64_t kHeaderBytes = 12;
constexpr std::uint64_t kChunkHeaderBytes = 8;

// The caller makes sure that four bytes exist at `at`. The cast to unsigned char keeps a byte from
// 0x80 up from spreading its sign over the higher bits.
std::uint32_t Word(std::string_view bytes, std::uint64_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value =
            (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::uint64_t>(i)]);
    return value;
}

GlbChunks Refuse(std::string error) {
    GlbChunks out;
    out.error = std::move(error);
    return out;
}

}  // namespace

bool HasGlbMagic(std::string_view bytes) {
    return bytes.substr(0, 4) == "glTF";
}

GlbChunks SplitGlb(std::string_view bytes) {
    if (!HasGlbMagic(bytes))
        return Refuse("is not a binary glTF file (wrong magic)");
    // These 20 bytes cover each fixed offset read below, the last being the word at 16.
    if (bytes.size() < kHeaderBytes + kChunkHeaderBytes)
        return Refuse("is truncated: " + std::to_string(bytes.size()) +
                      " bytes are too few for a binary glTF header");
    if (const std::uint32_t version = Word(bytes, 4); version != 2)
        return Refuse("has binary glTF version " + std::to_string(version) + "; only 2 is read");
    const std::uint64_t length = Word(bytes, 8);
    // A file longer than its stated length passes; the rest is ignored.
    if (length > bytes.size())
        return Refuse("is truncated: its header gives " + std::to_string(length) +
                      " bytes, the file has " + std::to_string(bytes.size()));
    if (length < kHeaderBytes + kChunkHeaderBytes)
        return Refuse("gives a length of " + std::to_string(length) +
                      " bytes, too short for its header");
    const std::uint64_t jsonLength = Word(bytes, 12);
    if (Word(bytes, 16) != kChunkJson)
        return Refuse("does not begin with a JSON chunk");
    // Summed in 64 bits, so a claimed length near 2^32 cannot wrap round and seem to fit.
    const std::uint64_t jsonEnd = kHeaderBytes + kChunkHeaderBytes + jsonLength;
    if (jsonLength == 0 || jsonEnd > length)
        return Refuse("has a JSON chunk of " + std::to_string(jsonLength) +
                      " bytes that does not fit in the file");
    GlbChunks out;
    out.json = bytes.substr(kHeaderBytes + kChunkHeaderBytes, jsonLength);
    if (jsonEnd < length) {
        if (length - jsonEnd < kChunkHeaderBytes)
            return Refuse("ends inside the header of its second chunk");
        const std::uint64_t binaryLength = Word(bytes, jsonEnd);
        if (Word(bytes, jsonEnd + 4) != kChunkBinary)
            return Refuse("has a second chunk that is not binary data");
        if (binaryLength < 4 || binaryLength % 4 != 0)
            return Refuse("has a binary chunk of " + std::to_string(binaryLength) +
                          " bytes; it must be a positive multiple of 4");
        // With jsonEnd 120 and length 160, at most 32 bytes of data fit. Anything after this chunk
        // is left unread.
        if (jsonEnd + kChunkHeaderBytes + binaryLength > length)
            return Refuse("is truncated: its binary chunk claims " + std::to_string(binaryLength) +
                          " bytes, " + std::to_string(length - jsonEnd - kChunkHeaderBytes) +
                          " are left");
        out.binary = bytes.substr(jsonEnd + kChunkHeaderBytes, binaryLength);
    }
    out.ok = true;
    return out;
}

}  // namespace engine
