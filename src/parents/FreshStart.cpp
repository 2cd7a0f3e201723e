/*
 * Replaces the running game with a first run while keeping the old savegame under a dated name.
 * Begin goes from the reversible to the final: it saves, has KeepDatedBackup copy and check the
 * file, and only then removes files, clears preferences and play time, and destroys the game's
 * objects before loading the first scene. The early steps return an error, so a failed save or
 * copy ends the process before anything is removed.
 */
#include "parents/FreshStart.h"

#include <cstdio>
#include <string>

#include "core/Game.h"
#include "core/MinigameSwitcher.h"
#include "core/PlayTime.h"
#include "core/SavegameService.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerFiles.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/Strings.h"
#include "platform/Trace.h"
#include "platform/World.h"

namespace game {

namespace {

// The breed and the selection a first run starts without.
constexpr std::string_view kFirstRunPreferences[] = {"DogSkin", "LastDogSelected"};

}  // namespace

std::filesystem::path FreshStart::DatedBackupPath(
    const std::filesystem::path& savegame, const engine::DateTime& day,
    const std::function<bool(const std::filesystem::path&)>& taken) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
    const std::string stem = savegame.stem().string();
    const std::string extension = savegame.extension().string();
    // Counts up until `taken` refuses a name, so an earlier backup of the same day is not
    // overwritten. The first try has no number and the second ends in -2.
    for (int n = 1;; ++n) {
        std::string name = engine::Concat({stem, "-", date});
        if (n > 1)
            name += engine::Concat({"-", std::to_string(n)});
        const std::filesystem::path candidate = savegame.parent_path() / (name + extension);
        if (!taken(candidate))
            return candidate;
    }
}

// Works on the file as it stands on disk, so the game has to be saved beforehand for the backup to
// hold the latest state.
engine::Result<std::filesystem::path> FreshStart::KeepDatedBackup(
    const std::filesystem::path& savegame, const engine::DateTime& day) {
    const engine::ReadResult bytes = engine::files::ReadAll(savegame);
    if (!bytes)
        return engine::Error{engine::Concat({"the savegame cannot be read: ", bytes.error})};
    const std::filesystem::path backup = DatedBackupPath(
        savegame, day, [](const std::filesystem::path& p) { return engine::files::Exists(p); });
    std::string error;
    if (!engine::files::AtomicReplace(backup, bytes.data, &error))
        return engine::Error{engine::Concat(
            {"the backup ", backup.filename().string(), " was not written: ", error})};
    // The copy is read back and compared in full, because Begin deletes the original on the
    // strength of this result. A copy that differs is removed, so it cannot be mistaken for a good
    // backup later.
    const engine::ReadResult check = engine::files::ReadAll(backup);
    if (!check || check.data != bytes.data) {
        engine::files::Remove(backup);
        return engine::Error{engine::Concat(
            {"the backup ", backup.filename().string(), " does not read back as written"})};
    }
    return backup;
}

engine::Result<std::filesystem::path> FreshStart::Begin(engine::Engine& engine) {
    SavegameService& savegame = engine.Service<SavegameService>();
    // While loading is unfinished, Save is not even tried.
    if (!savegame.loadFinished() || !savegame.Save())
        return engine::Error{
            engine::Concat({"the game could not be saved first (", savegame.unsavedReason(), ")"})};
    const std::filesystem::path file = savegame.PathOf(savegame.fileName());
    engine::Result<std::filesystem::path> backup = KeepDatedBackup(file, engine.Now());
    if (!backup)
        return backup;
    // The savegame's regular backup goes first, so it is at no point left alone without its
    // savegame. The dated copy is a different file and stays.
    engine::files::Remove(engine::player_files::BackupOf(file));
    engine::files::Remove(file);
    if (engine::files::Exists(file))
        return engine::Error{"the savegame could not be removed; the game goes on as it was"};

    engine::Preferences& preferences = engine.preferences();
    for (std::string_view key : kFirstRunPreferences)
        preferences.DeleteKey(key);
    // Only a warning: the savegame is already gone, so there is no way back from here.
    if (!preferences.Save())
        engine::Log::Warning(engine::Concat(
            {"The preferences were not written after starting again: ", preferences.saveError()}));
    engine.Service<PlayTime>().Reset();

    // The game logic, the puppy and the running minigame go; the first scene makes them anew.
    engine::World& world = engine.world();
    if (engine::SceneObject* minigame = engine.Service<MinigameSwitcher>().activeMinigameObject())
        world.Destroy(*minigame);
    if (engine::SceneObject* dog = Game::GetDogObject())
        world.Destroy(*dog);
    if (Game* game = Game::instance())
        world.Destroy(game->object());
    // Loaded after the old objects are marked for destruction, so that the scene's own ones take
    // their place.
    engine.scenes().LoadScene(0);
    engine::Log::Info(
        engine::Concat({"A new puppy: the old game is kept as ", backup->filename().string()}));
    engine::Trace::Event("startagain", {{"backup", backup->filename().string()}});
    return backup;
}

}  // namespace game
