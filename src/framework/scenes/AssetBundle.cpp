/*
 * Unpacks a whole tar or zip archive into a map from entry name to bytes, using libarchive.
 * Loading from a file reads it into memory and continues on the memory path, which checks the
 * checksum, walks the entries and copies out each regular file. Any failure on the way returns an
 * Error naming the bundle, so a caller gets either the fully read bundle or none of it. Lookups
 * afterwards work on the copied data and need neither the file nor the source buffer.
 */
#include "framework/scenes/AssetBundle.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/Files.h"

namespace framework {

namespace {

// Lets a unique_ptr own the reader, so every early return in LoadFromMemory frees it.
struct ArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};

engine::Error BundleError(std::string_view name, std::string_view what) {
    return engine::Error{"asset bundle " + std::string(name) + ": " + std::string(what)};
}

// An absolute path or a ".." step would name a file outside the bundle once unpacked.
bool LeavesTheBundle(std::string_view entry) {
    if (entry.starts_with('/'))
        return true;
    std::size_t start = 0;
    // Compares whole steps between slashes: "a/../b" is caught at its second step, while "a..b"
    // passes. The <= lets the last step be checked too; after a trailing slash that step is empty,
    // and substr at the very end is still valid.
    while (start <= entry.size()) {
        const std::size_t end = std::min(entry.find('/', start), entry.size());
        if (entry.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::uint32_t AssetBundle::Crc32(std::span<const char> bytes) {
    // Built at compile time: each slot holds the effect of one byte on the reflected CRC. For i =
    // 128, seven shifts leave 1 and the eighth step gives 0xEDB88320.
    static constexpr auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        return table;
    }();
    // The register starts with all bits set and is inverted at the end, so an empty input yields
    // 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

engine::Result<AssetBundle> AssetBundle::LoadFromFile(std::string_view name,
                                                      const std::filesystem::path& path,
                                                      std::uint32_t crc) {
    // The whole file is held in memory, so the read limit is raised to eight times the usual one
    // for bundles.
    const engine::ReadResult file = engine::files::ReadAll(path, engine::files::kReadLimit * 8);
    if (!file)
        return BundleError(name, path.string() + ": " + file.error);
    return LoadFromMemory(name, file.data, crc);
}

engine::Result<AssetBundle> AssetBundle::LoadFromMemory(std::string_view name,
                                                        std::span<const char> bytes,
                                                        std::uint32_t crc) {
    // Checked over the raw, still packed bytes before libarchive sees them, so expected values
    // must be computed from the bundle file and not from its contents.
    if (crc != 0 && Crc32(bytes) != crc)
        return BundleError(name, "its checksum does not match the bundle library (damaged)");
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    if (!reader)
        return BundleError(name, "no archive reader");
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_tar(reader.get());
    archive_read_support_format_zip(reader.get());
    // libarchive reads from this buffer without copying it, so the bytes must stay valid until the
    // reader is gone at the end of this function.
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        return BundleError(
            name, std::string("not an archive (") + archive_error_string(reader.get()) + ")");
    AssetBundle bundle;
    bundle.m_Name = std::string(name);
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        // A warning still leaves a usable entry, so it is accepted; any other status gives up the
        // whole bundle.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            const char* why = archive_error_string(reader.get());
            return BundleError(name, std::string("damaged (") + (why ? why : "unreadable") + ")");
        }
        // Directories, links and other special entries are dropped; the next header call skips
        // their data.
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;
        const char* path = archive_entry_pathname(entry);
        if (path == nullptr)
            continue;
        std::string entryName(path);
        if (LeavesTheBundle(entryName))
            return BundleError(name, "the entry '" + entryName + "' leaves the bundle");
        // Refuses an oversized entry before reading it, when the archive states a size. A negative
        // size turns into a huge unsigned value and is refused as well.
        if (archive_entry_size_is_set(entry) &&
            static_cast<std::uint64_t>(archive_entry_size(entry)) > k_MaxEntryBytes)
            return BundleError(name, "the entry '" + entryName + "' is too large");
        std::string data;
        std::array<char, 65536> chunk;
        for (;;) {
            const la_ssize_t n = archive_read_data(reader.get(), chunk.data(), chunk.size());
            if (n < 0) {
                const char* why = archive_error_string(reader.get());
                return BundleError(name, "the entry '" + entryName + "' is damaged (" +
                                             (why ? why : "unreadable") + ")");
            }
            if (n == 0)
                break;
            // Counts the bytes actually unpacked, since a stated size may be absent or wrong.
            // Testing before the append keeps data within the limit; exactly k_MaxEntryBytes is
            // still allowed.
            if (data.size() + static_cast<std::size_t>(n) > k_MaxEntryBytes)
                return BundleError(name, "the entry '" + entryName + "' is too large");
            data.append(chunk.data(), static_cast<std::size_t>(n));
        }
        // If an archive holds the same name twice, the later entry replaces the earlier one.
        bundle.m_Entries.insert_or_assign(std::move(entryName), std::move(data));
    }
    return bundle;
}

std::vector<std::string> AssetBundle::entryNames() const {
    // Names come out in the map's sorted order, not in archive order.
    std::vector<std::string> names;
    for (const auto& [entryName, _] : m_Entries)
        names.push_back(entryName);
    return names;
}

const std::string* AssetBundle::Find(std::string_view entry) const {
    // The match is exact, including case. The result points into this bundle, so it must not be
    // used after the bundle is destroyed.
    const auto found = m_Entries.find(entry);
    return found == m_Entries.end() ? nullptr : &found->second;
}

}  // namespace framework
