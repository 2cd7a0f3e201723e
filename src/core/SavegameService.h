#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/EngineService.h"

namespace engine {
class Engine;
}

namespace game {

struct SavegameOwners;

// Reads and writes the savegame file of one engine: the owners of its lines, the backup of the
// file a save replaces, and whether saving is allowed in this run (not after a failed read).
class SavegameService final : public engine::EngineService {
  public:
    explicit SavegameService(engine::Engine& engine);

    // The file's name in the save folder; without one nothing is read or written.
    void SetFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& fileName() const { return fileName_; }
    // A file beside the savegame.
    std::filesystem::path PathOf(std::string_view fileName) const;

    // Reads the savegame, or sets up and writes a new game when there is none; false when the
    // file could not be read (saving then stays off for the run and the file is left as it is).
    bool Load();
    // Writes the whole savegame, keeping the replaced file as the backup; nothing before
    // loading has finished.
    void Save();
    bool loadFinished() const { return loadFinished_; }

  private:
    template <class F>
    void WithOwners(F&& fn);

    engine::Engine& engine_;
    std::string fileName_;
    bool loadFinished_ = false;
    // Lines of owners that are not part of the game yet: kept as read so that a save gives
    // them back unchanged; an empty optional means a fresh owner's line.
    std::optional<std::string> specialGiftsLine_;
    std::optional<std::string> dekoLine_;
    std::optional<std::string> userDecoLine_;
};

}  // namespace game
