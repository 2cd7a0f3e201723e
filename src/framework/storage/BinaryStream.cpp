/*
 * Reads and writes a compact binary form over standard streams: little-endian integers and floats,
 * and strings prefixed with their byte length in 7-bit groups. Fixed-size reads go through
 * ReadExactly() and all writes through WriteBytes(), so short reads and refused writes become
 * exceptions there. Reader and writer mirror each other, so a change to one encoding must be made
 * on both sides.
 */
#include "framework/storage/BinaryStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "framework/text/TextUtility.h"

namespace framework {

void BinaryReader::ReadExactly(void* destination, std::size_t count) {
    // Returning early leaves the stream state alone; a zero-byte read on a stream already at its
    // end would set its fail bit.
    if (count == 0) {
        return;
    }
    m_Stream.read(static_cast<char*>(destination), static_cast<std::streamsize>(count));
    if (static_cast<std::size_t>(m_Stream.gcount()) != count) {
        throw EndOfStreamError();
    }
}

std::uint8_t BinaryReader::ReadByte() {
    std::uint8_t b = 0;
    ReadExactly(&b, 1);
    return b;
}

std::int8_t BinaryReader::ReadSByte() {
    return static_cast<std::int8_t>(ReadByte());
}

std::uint32_t BinaryReader::ReadUInt32() {
    std::uint8_t b[4];
    ReadExactly(b, 4);
    // Assembled by shifts, so the result does not depend on the machine's byte order: 78 56 34 12
    // gives 0x12345678.
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadUInt32());
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadUInt32());
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = ReadByte();
        // The fifth byte has room for only bits 28 to 31. A larger value would overflow 32 bits or
        // announce a sixth byte.
        if (shift == 28 && b > 0x0F) {
            throw StreamFormatError("Too many bytes in what should have been a 7-bit encoded int.");
        }
        // Low groups come first: AC 02 gives 0x2C + (2 << 7) = 300.
        result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return static_cast<std::int32_t>(result);
        }
    }
    throw StreamFormatError("Too many bytes in what should have been a 7-bit encoded int.");
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
    std::vector<std::uint8_t> result;
    // Growing in steps means a huge length from a damaged stream does not allocate that much up
    // front; memory follows the bytes that really arrive.
    constexpr std::size_t kChunk = 64 * 1024;
    while (result.size() < count) {
        const std::size_t want = std::min(kChunk, count - result.size());
        const std::size_t at = result.size();
        result.resize(at + want);
        m_Stream.read(reinterpret_cast<char*>(result.data() + at),
                      static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(m_Stream.gcount());
        // Trims to what was read, so at the end of the stream the caller gets a shorter vector and
        // no exception. Callers that need the full count must check the size, as ReadString()
        // does.
        result.resize(at + got);
        if (got < want) {
            break;
        }
    }
    return result;
}

std::string BinaryReader::ReadString() {
    const std::int32_t length = Read7BitEncodedInt();
    if (length < 0) {
        throw StreamFormatError("Invalid string length " + std::to_string(length) + ".");
    }
    const std::vector<std::uint8_t> bytes = ReadBytes(static_cast<std::size_t>(length));
    if (bytes.size() != static_cast<std::size_t>(length)) {
        throw EndOfStreamError();
    }
    return text::SanitizeUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void BinaryWriter::WriteBytes(const void* data, std::size_t count) {
    // An empty view may carry a null pointer, which never reaches the stream this way.
    if (count == 0) {
        return;
    }
    m_Stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(count));
    if (!m_Stream) {
        throw StreamWriteError("The stream refused the bytes.");
    }
}

void BinaryWriter::WriteByte(std::uint8_t value) {
    WriteBytes(&value, 1);
}

void BinaryWriter::WriteSByte(std::int8_t value) {
    WriteByte(static_cast<std::uint8_t>(value));
}

void BinaryWriter::WriteUInt32(std::uint32_t value) {
    const std::uint8_t b[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    WriteBytes(b, 4);
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteSingle(float value) {
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
    // Unsigned, so the shift brings in zeros and the loop ends for negative values too: -1 takes
    // the full five bytes, FF FF FF FF 0F.
    auto v = static_cast<std::uint32_t>(value);
    std::uint8_t buffer[5];
    std::size_t n = 0;
    while (v >= 0x80) {
        buffer[n++] = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    buffer[n++] = static_cast<std::uint8_t>(v);
    WriteBytes(buffer, n);
}

void BinaryWriter::WriteString(std::string_view utf8) {
    // The length prefix is a signed 32-bit value. Checking first means nothing is written when the
    // string is refused.
    if (utf8.size() > 0x7FFFFFFFu) {
        throw ArgumentError("String too long for the stream form.");
    }
    // The prefix counts bytes, not characters. The text follows as given; only ReadString()
    // sanitizes.
    Write7BitEncodedInt(static_cast<std::int32_t>(utf8.size()));
    WriteBytes(utf8.data(), utf8.size());
}

void BinaryWriter::Flush() {
    m_Stream.flush();
    // Writes may sit in the stream's buffer, so a failure can show up only here.
    if (!m_Stream) {
        throw StreamWriteError("The stream could not be flushed.");
    }
}

}  // namespace framework
