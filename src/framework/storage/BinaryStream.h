#pragma once

// Little-endian binary reading and writing over caller-owned byte streams, in the form the
// framework's storage uses: int32, uint32, float32 (IEEE-754 single), bytes and
// length-prefixed UTF-8 strings whose length is an unsigned 7-bit variable-length integer (least
// significant group first, high bit set on every byte but the last).
//
// Neither class opens or closes its stream. Errors are raised as exceptions derived from
// StreamError; nothing is logged here.

#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Errors.h"

namespace framework {

// Base of the errors raised by the binary readers and writers.
class StreamError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The stream ended before a value was complete.
class EndOfStreamError : public StreamError {
  public:
    EndOfStreamError() : StreamError("Unable to read beyond the end of the stream.") {}
};

// The bytes do not form a valid value (a 7-bit length of more than five bytes, a negative string
// length).
class StreamFormatError : public StreamError {
  public:
    using StreamError::StreamError;
};

// The stream refused bytes (no space, closed, bad state).
class StreamWriteError : public StreamError {
  public:
    using StreamError::StreamError;
};

class BinaryReader {
  public:
    explicit BinaryReader(std::istream& stream) : m_Stream(stream) {}

    std::uint8_t ReadByte();
    std::int8_t ReadSByte();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    float ReadSingle();
    // A length-prefixed UTF-8 string; invalid UTF-8 sequences become U+FFFD.
    std::string ReadString();
    // The unsigned 7-bit variable-length integer, at most five bytes, as a signed 32-bit value.
    std::int32_t Read7BitEncodedInt();
    // Up to `count` bytes; fewer when the stream ends first. Memory grows with what is actually
    // read, so a huge `count` from damaged data costs nothing.
    std::vector<std::uint8_t> ReadBytes(std::size_t count);

  private:
    void ReadExactly(void* destination, std::size_t count);
    std::istream& m_Stream;
};

class BinaryWriter {
  public:
    explicit BinaryWriter(std::ostream& stream) : m_Stream(stream) {}

    void WriteByte(std::uint8_t value);
    void WriteSByte(std::int8_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteSingle(float value);
    void WriteString(std::string_view utf8);
    void Write7BitEncodedInt(std::int32_t value);
    void WriteBytes(const void* data, std::size_t count);
    void Flush();

  private:
    std::ostream& m_Stream;
};

}  // namespace framework
