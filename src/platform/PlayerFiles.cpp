/*
 * Looks after a player's files on disk: replaces a file while keeping its former content as a
 * backup, sets damaged files aside under time-stamped names, and clears temporaries whose process
 * has ended. Backups and damaged copies lie beside the original, with a suffix added to its name.
 * KeepDamaged prunes older copies once a new one is in place.
 */
#include "platform/PlayerFiles.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/Files.h"
#include "platform/Strings.h"

namespace engine::player_files {

namespace {

// Appends to the whole name and does not replace the extension: save.json becomes save.json.bak.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += std::string(suffix);
    return out;
}

std::string DamagedPrefixOf(const std::filesystem::path& file) {
    return Concat({file.filename().string(), ".damaged-"});
}

// Removes the oldest damaged copies of `file` beyond the kept number; never `keep`.
void PruneDamaged(const std::filesystem::path& file, const std::filesystem::path& keep) {
    const std::string prefix = DamagedPrefixOf(file);
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    // A bare file name has an empty parent path, which cannot be opened as a folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename().string().starts_with(prefix))
            copies.push_back(entry.path());
    // The names carry the time, so name order is age order.
    std::sort(copies.begin(), copies.end());
    const auto kept = static_cast<std::size_t>(kKeptDamagedFiles);
    // Written as a sum because copies.size() - kept would wrap round when there are fewer copies
    // than the limit. With 5 copies and a limit of 3, indexes 0 and 1 go.
    for (std::size_t i = 0; i + kept < copies.size(); ++i)
        if (copies[i].filename() != keep.filename())
            std::filesystem::remove(copies[i], ec);  // a folder moved aside stays unless empty
}

bool IsDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id in a temporary's name ".<name>.tmp<pid>_<n>", or 0 when the name is not one.
pid_t TemporaryOwner(std::string_view name) {
    if (name.size() < 2 || name.front() != '.')
        return 0;
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp == std::string_view::npos || tmp == 0)
        return 0;
    // In ".save.tmp123_4" the last ".tmp" is at 5, the tail is "123_4" and the owner is 123.
    const std::string_view tail = name.substr(tmp + 4);
    const std::size_t bar = tail.find('_');
    if (bar == std::string_view::npos || !IsDigits(tail.substr(0, bar)) ||
        !IsDigits(tail.substr(bar + 1)))
        return 0;
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(tail.data(), tail.data() + bar, pid);
    // Overflow and 0 are refused: kill with pid 0 would address the caller's own process group.
    if (ec != std::errc() || end != tail.data() + bar || pid <= 0)
        return 0;
    return pid;
}

// Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but may
// not be signalled by this one.
bool ProcessRuns(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::filesystem::path BackupOf(const std::filesystem::path& file) {
    return WithSuffix(file, ".bak");
}

std::filesystem::path DamagedNameOf(const std::filesystem::path& file, const DateTime& when) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.year, when.month, when.day,
                  when.hour, when.minute, when.second);
    return WithSuffix(file, Concat({".damaged-", stamp}));
}

std::optional<std::filesystem::path> KeepDamaged(const std::filesystem::path& file,
                                                 const DateTime& when, std::string& error) {
    const std::filesystem::path base = DamagedNameOf(file, when);
    std::error_code ec;
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::filesystem::path target =
            attempt == 1 ? base : WithSuffix(base, Concat({"-", std::to_string(attempt)}));
        // symlink_status does not follow links, so a dangling link also counts as taken. The check
        // matters for rename below, which can overwrite an existing file.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec)))
            continue;
        // A second name for the same bytes: the damaged file is never missing, so a run ended
        // here finds it again at the next start.
        if (::link(file.c_str(), target.c_str()) == 0) {
            PruneDamaged(file, target);
            return target;
        }
        if (errno == EEXIST)
            continue;
        // Reached when no hard link can be made, as for a folder. Unlike link, rename takes away
        // the old name.
        if (::rename(file.c_str(), target.c_str()) == 0) {
            PruneDamaged(file, target);
            return target;
        }
        const int renameError = errno;
        error = Concat({"cannot keep '", file.string(), "' as '", target.string(),
                        "': ", std::strerror(renameError)});
        return std::nullopt;
    }
    error = Concat({"cannot find a free name for '", file.string(), "' beside it"});
    return std::nullopt;
}

bool ReplaceKeepingBackup(const std::filesystem::path& file, std::string_view bytes,
                          std::string& error, std::string& backupWarning) {
    backupWarning.clear();
    const bool existed = files::Exists(file);
    const ReadResult previous = existed ? files::ReadAll(file) : ReadResult{};
    // Unchanged bytes must not reach the backup step, which would overwrite the older version in
    // the .bak file with a copy of the current one.
    if (previous && previous.data == bytes)
        return true;
    // The new file first: when it cannot be written, neither file has changed.
    if (!files::AtomicReplace(file, bytes, &error))
        return false;
    // A failed backup only sets the warning: the new file is already in place, so the result stays
    // true.
    if (previous) {
        std::string backupError;
        if (!files::AtomicReplace(BackupOf(file), previous.data, &backupError))
            backupWarning = backupError;
    } else if (existed) {
        backupWarning = previous.error;
    }
    return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const pid_t owner = TemporaryOwner(entry.path().filename().string());
        // A running process may still be writing its temporary. If its id has been reused, the
        // stale file merely stays until a later call.
        if (owner == 0 || ProcessRuns(owner))
            continue;
        std::error_code statusError;
        if (!std::filesystem::is_regular_file(entry.symlink_status(statusError)))
            continue;
        if (std::filesystem::remove(entry.path(), statusError))
            ++removed;
    }
    return removed;
}

}  // namespace engine::player_files
