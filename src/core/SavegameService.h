#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/EngineService.h"
#include "platform/Log.h"

namespace engine {
class Engine;
}

namespace game {

struct SavegameOwners;

// Reads and writes the savegame file of one engine: the owners of its lines, the backup of the
// file a save replaces, the recovery from a file that cannot be read, and whether the player's
// progress is on disk.
class SavegameService final : public engine::EngineService {
  public:
    explicit SavegameService(engine::Engine& engine);

    // The file's name in the save folder; without one nothing is read or written.
    void SetFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& fileName() const { return fileName_; }
    // A file beside the savegame.
    std::filesystem::path PathOf(std::string_view fileName) const;

    // Reads the savegame, or sets up and writes a new game when there is none. A file that
    // cannot be read is kept aside byte for byte as "<name>.damaged-<time>"; the game then goes
    // on from the backup "<name>.bak" when that reads cleanly (also when the savegame is missing
    // beside its backup), else as a new game. False when saving stays off for the run (no file
    // name, or a damaged file that could not be kept aside or replaced): the files are then left
    // as they are.
    bool Load();
    // Writes the whole savegame, keeping the replaced file as the backup; nothing before
    // loading has finished. False when nothing was written.
    bool Save();
    bool loadFinished() const { return loadFinished_; }
    // Why this run's progress is not on disk: the last save failed, or saving is off for the
    // run. Empty after a successful save.
    const std::string& unsavedReason() const { return unsavedReason_; }

  private:
    template <class F>
    void WithOwners(F&& fn);
    // The file's text when it decodes and every line reads; nullopt with `why` otherwise. Reads
    // into scratch owners, so the game's own are untouched by a damaged file.
    std::optional<std::string> ReadCleanly(const std::filesystem::path& file, std::string& why);
    // Reads a text that ReadCleanly accepted into the game's owners.
    void Apply(std::string_view text);
    bool StartNewGame();
    // After the savegame was found damaged or missing (`what`, logged at `level`): goes on from
    // the backup when it reads cleanly, else keeps a damaged backup aside and starts a new game.
    bool GoOnFromBackup(const std::filesystem::path& file, const std::string& what,
                        engine::LogLevel level);
    bool StayUnsaved(std::string reason);

    engine::Engine& engine_;
    std::string fileName_;
    bool loadFinished_ = false;
    std::string unsavedReason_;
    // The seasonal lines while the game runs without their owners (a scene without the
    // game-logic object): kept as read so that a save gives them back unchanged; an empty
    // optional means a fresh owner's line.
    std::optional<std::string> specialGiftsLine_;
    std::optional<std::string> dekoLine_;
    std::optional<std::string> userDecoLine_;
};

}  // namespace game
