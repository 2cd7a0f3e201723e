#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace engine {

// The outcome of reading a file: the bytes, or why there are none.
struct ReadResult {
    bool ok = false;
    std::string data;   // the file's bytes when ok
    std::string error;  // a human-readable reason when not ok
    explicit operator bool() const { return ok; }
};

// File access for the engine and the game. Paths are plain filesystem paths; text resources are
// looked up by name below the data folder's "resources".
namespace files {

// The most any one read takes in: larger files are refused, so a damaged or hostile file (or a
// device such as /dev/zero) cannot exhaust memory.
inline constexpr std::size_t kReadLimit = std::size_t{64} << 20;

bool Exists(const std::filesystem::path& path);
// The bytes of a regular file of at most `maxBytes`.
ReadResult ReadAll(const std::filesystem::path& path, std::size_t maxBytes = kReadLimit);
// A file of the game data named by a path relative to `dataDir` (see ResolveDataPath).
Result<std::string> ReadDataFile(const std::filesystem::path& dataDir, std::string_view relative,
                                 std::size_t maxBytes = kReadLimit);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateFolders(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a reader sees either the old or the new file, never a part:
// a temporary file in the same folder is written, flushed to disk and renamed over the target.
// On failure the old file is untouched and `error` (when given) says why.
bool AtomicReplace(const std::filesystem::path& path, std::span<const std::byte> bytes,
                   std::string* error = nullptr);
bool AtomicReplace(const std::filesystem::path& path, std::string_view bytes,
                   std::string* error = nullptr);

// Writes UTF-8 `text` as UTF-16 little-endian with a byte-order mark, atomically.
bool WriteUtf16Text(const std::filesystem::path& path, std::string_view utf8,
                    std::string* error = nullptr);
// Reads a UTF-16LE file (byte-order mark optional) into UTF-8.
ReadResult ReadUtf16Text(const std::filesystem::path& path);

bool Copy(const std::filesystem::path& from, const std::filesystem::path& to,
          std::string* error = nullptr);
bool Remove(const std::filesystem::path& path);

}  // namespace files

// UTF-8 <-> UTF-16LE conversion. Invalid sequences are rejected, never guessed.
namespace text {
std::optional<std::string> Utf16LeToUtf8(std::string_view bytes);  // bytes after any BOM
std::string Utf8ToUtf16Le(std::string_view utf8, bool withBom);
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
bool IsValidUtf8(std::string_view bytes);
}  // namespace text

}  // namespace engine
