#pragma once

#include <filesystem>
#include <functional>

#include "platform/Clock.h"
#include "platform/Result.h"

namespace engine {
class Engine;
}

namespace game {

// "Start again" for a new puppy: the current game is saved and kept, byte for byte, as a dated
// backup beside the savegame; then the savegame goes and the game begins again as a first run
// does (a new game file, the default breed, the title screen).
class FreshStart {
  public:
    // "savegame.txt" on 2027-01-01 gives "savegame-2027-01-01.txt"; when `taken` says that
    // exists, "savegame-2027-01-01-2.txt", "-3", ...
    static std::filesystem::path DatedBackupPath(
        const std::filesystem::path& savegame, const engine::DateTime& day,
        const std::function<bool(const std::filesystem::path&)>& taken);

    // Copies the savegame to its dated backup and checks the copy; the backup's path, or why
    // nothing was kept (the savegame is then untouched).
    static engine::Result<std::filesystem::path> KeepDatedBackup(
        const std::filesystem::path& savegame, const engine::DateTime& day);

    // Saves, keeps the dated backup, removes the savegame and its backup, and makes the game
    // logic anew from the first scene. Nothing changes when the game could not be saved or the
    // backup not kept.
    static engine::Result<std::filesystem::path> Begin(engine::Engine& engine);
};

}  // namespace game
