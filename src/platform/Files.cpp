/*
 * Reads and writes whole files and converts text between UTF-8 and UTF-16LE, reporting failure
 * through return values and optional error strings. Reads go through ReadAll, which enforces the
 * size limit, and writes go through AtomicReplace, which swaps in a finished temporary file. The
 * conversions share one strict UTF-8 decoder and one UTF-16LE decoder, so malformed text is
 * refused by the same rules everywhere. The UTF-16 file functions join the two halves.
 */
#include "platform/Files.h"

#include "platform/DataPaths.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace files {

namespace {
// "before 'path' after", built by appending: g++ 12 warns falsely (-Wrestrict) about
// `"literal" + std::string` once optimised.
std::string Quoted(std::string_view before, const std::filesystem::path& path,
                   std::string_view after = {}) {
    std::string text(before);
    text += '\'';
    text += path.string();
    text += '\'';
    text += after;
    return text;
}
}  // namespace

// The error_code overload does not throw on a file-system error; a path that cannot be examined
// counts as absent.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

ReadResult ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult r;
    std::error_code ec;
    // The type is checked before opening, since opening a pipe could block and a device might
    // never end. status() follows symbolic links, so a link to a regular file is accepted.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        r.error = Quoted("cannot open ", path, " (no such file)");
        return r;
    }
    if (std::filesystem::is_directory(status)) {
        r.error = Quoted("", path, " is a folder");
        return r;
    }
    if (!std::filesystem::is_regular_file(status)) {
        r.error = Quoted("", path, " is not a regular file");
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = Quoted("cannot open ", path);
        return r;
    }
    // The size serves only for an early refusal and the reservation. If it cannot be had, reading
    // goes on and the loop enforces the limit.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxBytes) {
        r.error = Quoted("", path, " is larger than " + std::to_string(maxBytes >> 20) + " MiB");
        return r;
    }
    // Read in pieces up to the limit: the size may change while the file is read.
    std::string data;
    if (!ec)
        data.reserve(static_cast<std::size_t>(size));
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually comes up short and sets the fail bit, yet its bytes count: a 100
        // KiB file arrives as 65536 and then 36864 bytes.
        const auto got = static_cast<std::size_t>(in.gcount());
        // Checked before appending, so data never outgrows maxBytes; a file of exactly maxBytes
        // passes.
        if (data.size() + got > maxBytes) {
            r.error =
                Quoted("", path, " is larger than " + std::to_string(maxBytes >> 20) + " MiB");
            return r;
        }
        data.append(buffer, got);
    }
    // Reaching the end sets the eof and fail bits, so only bad() tells a real read error apart.
    if (in.bad()) {
        r.error = Quoted("error while reading ", path);
        return r;
    }
    r.data = std::move(data);
    r.ok = true;
    return r;
}

Result<std::string> ReadDataFile(const std::filesystem::path& dataDir, std::string_view relative,
                                 std::size_t maxBytes) {
    auto path = ResolveDataPath(dataDir, relative);
    if (!path)
        return path.error();
    ReadResult r = ReadAll(*path, maxBytes);
    if (!r)
        return Error{r.error};
    // The explicit move is needed because a member of a local is not moved implicitly on return.
    return std::move(r.data);
}

bool CreateFolders(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The outcome is judged by what is there now, so a folder that already existed, or that
    // another process just made, counts as success.
    return std::filesystem::is_directory(path, ec);
}

namespace {
// Returns false every time so that callers can report and leave in one statement; a null error
// drops the message.
bool Fail(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
    return false;
}

// write() may take only part of the data: of 10 bytes it may accept 4, and the loop goes on with
// the other 6. A call interrupted by a signal is repeated.
bool WriteFully(int fd, const std::byte* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

bool AtomicReplace(const std::filesystem::path& path, std::span<const std::byte> bytes,
                   std::string* error) {
    // Process id and counter keep concurrent writers apart, across threads and processes:
    // "save.json" might become ".save.json.tmp1234_0".
    static std::atomic<unsigned> counter{0};
    // The temporary file must share the target's folder, because rename() does not work across
    // file systems. A bare file name has no parent, hence ".".
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    const std::filesystem::path temp = folder / tempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(error,
                    Quoted("cannot create ", temp, std::string(": ") + std::strerror(errno)));
    // The data is flushed before the rename, so the target name cannot come to refer to contents
    // that never reached the disk.
    const bool written = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Kept because close() and unlink() may overwrite errno before the message is built.
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        return Fail(error,
                    Quoted("cannot write ", temp, std::string(": ") + std::strerror(savedErrno)));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return Fail(error, Quoted("cannot replace ", path, std::string(": ") + std::strerror(e)));
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the target is already replaced here, so a failure to open or sync the folder is
    // not reported.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicReplace(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    return AtomicReplace(
        path,
        std::span<const std::byte>(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()),
        error);
}

bool WriteUtf16Text(const std::filesystem::path& path, std::string_view utf8, std::string* error) {
    // Checked first because Utf8ToUtf16Le returns a bare byte-order mark for invalid input, which
    // would replace the old file with an empty text.
    if (!text::IsValidUtf8(utf8))
        return Fail(error, "text is not valid UTF-8");
    return AtomicReplace(path, text::Utf8ToUtf16Le(utf8, true), error);
}

ReadResult ReadUtf16Text(const std::filesystem::path& path) {
    ReadResult r = ReadAll(path);
    if (!r)
        return r;
    std::string_view bytes = r.data;
    // The casts matter where char is signed: 0xFF would otherwise compare as -1.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE)
        bytes.remove_prefix(2);
    auto decoded = text::Utf16LeToUtf8(bytes);
    if (!decoded) {
        // ReadAll left ok true with the raw bytes in data, so both are reset before reporting the
        // failure.
        r.ok = false;
        r.data.clear();
        r.error = Quoted("", path, " is not valid UTF-16LE text");
        return r;
    }
    r.data = std::move(*decoded);
    return r;
}

// The whole file passes through memory, so ReadAll's default limit applies. The target gets a
// newly created file; the source's permissions are not carried over.
bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    ReadResult r = ReadAll(from);
    if (!r)
        return Fail(error, r.error);
    return AtomicReplace(to, r.data, error);
}

// False means either that nothing was there or that removal failed.
bool Remove(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

}  // namespace files

namespace text {

namespace {
// The lead byte carries the length and top bits, and each following byte six more: U+20AC becomes
// E2 82 AC. Nothing is validated here; callers pass checked code points.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point at `i`; false on a malformed sequence.
bool NextUtf8(std::string_view s, std::size_t& i, char32_t& out) {
    // Needs i < s.size(). Both i and out change only on success.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int len;
    char32_t cp;
    if (c < 0x80) {
        out = c;
        ++i;
        return true;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return false;
    }
    if (i + static_cast<std::size_t>(len) > s.size())
        return false;
    for (int k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Indexed by length, this holds the smallest value that needs that many bytes, so overlong
    // forms fail: C0 AF decodes to 0x2F, below 0x80. The same test refuses surrogates and values
    // past 0x10FFFF, such as F5 80 80 80.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    out = cp;
    i += static_cast<std::size_t>(len);
    return true;
}
}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    char32_t c;
    while (i < bytes.size())
        if (!NextUtf8(bytes, i, c))
            return false;
    return true;
}

std::optional<std::string> Utf16LeToUtf8(std::string_view bytes) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            // The low surrogate occupies bytes i + 2 and i + 3, so both must exist.
            if (i + 3 >= bytes.size())
                return std::nullopt;
            const char16_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            // Each half gives ten bits: D83D DE00 yields 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return std::nullopt;
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as a code point never takes more UTF-16 units than UTF-8 bytes: one
    // byte gives one unit, four give two.
    out.reserve(utf8.size());
    std::size_t i = 0;
    char32_t c;
    while (i < utf8.size()) {
        if (!NextUtf8(utf8, i, c))
            return std::nullopt;
        if (c >= 0x10000) {
            // Splits the remaining 20 bits in two: 0x1F600 leaves 0xF600, whose halves 0x3D and
            // 0x200 give D83D DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

// Goes through little-endian bytes to reuse the surrogate checks of Utf16LeToUtf8. An unpaired
// surrogate gives an empty string, just as empty input does.
std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string bytes;
    bytes.reserve(utf16.size() * 2);
    for (char16_t u : utf16) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    auto decoded = Utf16LeToUtf8(bytes);
    return decoded ? *decoded : std::string{};
}

std::string Utf8ToUtf16Le(std::string_view utf8, bool withBom) {
    std::string out;
    if (withBom)
        out += "\xFF\xFE";
    auto units = Utf8ToUtf16(utf8);
    // Invalid input gives only the mark, or nothing without one, so a caller that must tell it
    // from empty text has to validate first.
    if (!units)
        return out;
    out.reserve(out.size() + units->size() * 2);
    for (char16_t u : *units) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

}  // namespace text

}  // namespace engine
