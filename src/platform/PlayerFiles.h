#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace engine {

// The player's files in the save folder (the savegame, the preferences): each is replaced
// atomically and keeps the file it replaced as "<name>.bak"; a file that cannot be read is kept
// aside under a name that says so instead of being overwritten.
namespace player_files {

// How many files set aside as damaged are kept per name; older ones are removed.
inline constexpr int kKeptDamagedFiles = 5;

// "<file>.bak".
std::filesystem::path BackupOf(const std::filesystem::path& file);

// The name a damaged file is kept under: "<file>.damaged-YYYYMMDD-HHMMSS".
std::filesystem::path DamagedNameOf(const std::filesystem::path& file, const DateTime& when);

// Keeps the file's bytes, unchanged, under its damaged name (with "-2", "-3", ... when that is
// taken) and removes the oldest damaged copies of the same file beyond kKeptDamagedFiles. The file
// itself stays where it is (the caller replaces or removes it), unless it cannot be given a
// second name (a folder, say): then it is moved. The new path, or nullopt with `error` set.
std::optional<std::filesystem::path> KeepDamaged(const std::filesystem::path& file,
                                                 const DateTime& when, std::string& error);

// Replaces `file` with `bytes` atomically, then keeps the replaced bytes as its backup. When the
// file already holds exactly these bytes nothing is written. False (with `error`) when the file
// was not replaced: the file and its backup are then as they were. A backup that could not be
// written leaves `backupWarning` set and the call still succeeds.
bool ReplaceKeepingBackup(const std::filesystem::path& file, std::string_view bytes,
                          std::string& error, std::string& backupWarning);

// Removes the temporaries ".<name>.tmp<pid>_<n>" that atomic replacements in `folder` left
// behind when their process was ended before the rename; temporaries of a process that still
// runs are left alone. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace player_files

}  // namespace engine
