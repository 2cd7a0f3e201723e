/*
 * Loads and saves one savegame file so that a damaged one costs as little progress as possible.
 * Load tries a file on scratch owners with ReadCleanly and passes its text to the game's owners
 * with Apply when that succeeded; otherwise GoOnFromBackup tries the backup or starts a new game.
 * WithOwners builds the list of line owners that both Apply and Save use. Save writes nothing
 * until loadFinished_ is set, which Apply and StartNewGame do, so Load has to come first.
 */
#include "core/SavegameService.h"

#include "base/Calendar.h"
#include "core/Game.h"
#include "core/Map.h"
#include "core/PlayTime.h"
#include "core/Progress.h"
#include "core/Savegame.h"
#include "items/Items.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerFiles.h"
#include "platform/Strings.h"
#include "platform/Trace.h"
#include "seasons/DekoManager.h"
#include "seasons/SeasonIdList.h"
#include "seasons/SpecialGiftManager.h"
#include "seasons/UserDecoManager.h"

namespace game {

using engine::Concat;
using engine::Log;
namespace player_files = engine::player_files;

namespace {

// The Items line through the catalogue's own reader and writer.
class ItemsLine final : public SaveLineOwner {
  public:
    explicit ItemsLine(Items* items) : items_(items) {}
    // The "0|" stands in for a missing catalogue; reading then accepts the line without storing
    // it.
    std::string GetSaveData() const override { return items_ ? items_->GetSaveData() : "0|"; }
    bool SetSaveData(int version, std::string_view in, std::string& error) override {
        if (!items_)
            return true;
        if (!items_->SetSaveData(version, in)) {
            error = "an item count is not a number";
            return false;
        }
        return true;
    }

  private:
    Items* items_;
};

// A line whose owner is not in the game yet: what was read is written back unchanged, and a new
// game writes what a fresh owner would.
class KeptLine final : public SaveLineOwner {
  public:
    // In WithOwners the reference is to a member of the service, which outlives this object, so a
    // line read during loading is still there for a later save.
    KeptLine(std::optional<std::string>& kept, std::string fresh)
        : kept_(kept), fresh_(std::move(fresh)) {}
    std::string GetSaveData() const override { return kept_ ? *kept_ : fresh_; }
    bool SetSaveData(int, std::string_view in, std::string&) override {
        kept_ = std::string(in);
        return true;
    }

  private:
    std::optional<std::string>& kept_;
    std::string fresh_;
};

// A seasonal line through its owner, or kept as read while the game runs without that owner.
template <class Owner>
class OwnedLine final : public SaveLineOwner {
  public:
    OwnedLine(Owner* owner, std::optional<std::string>& kept, std::string fresh)
        : owner_(owner), kept_(kept, std::move(fresh)) {}
    // With an owner present the kept text is neither written out here nor updated by SetSaveData
    // below.
    std::string GetSaveData() const override {
        return owner_ ? owner_->GetSaveData() : kept_.GetSaveData();
    }
    bool SetSaveData(int version, std::string_view in, std::string& error) override {
        return owner_ ? owner_->SetSaveData(version, in, error)
                      : kept_.SetSaveData(version, in, error);
    }

  private:
    Owner* owner_;
    KeptLine kept_;
};

// Checks the numbers of a season line without touching the game's owners.
class SeasonLineCheck final : public SaveLineOwner {
  public:
    std::string GetSaveData() const override { return {}; }
    // The ids go into a local list that is dropped; just the success and the error count.
    bool SetSaveData(int, std::string_view in, std::string& error) override {
        std::vector<std::string> ids;
        return SeasonIdList::Read(in, Season::undef, 0, ids, error);
    }
};

std::string Quoted(const std::filesystem::path& path) {
    return Concat({"'", path.string(), "'"});
}

}  // namespace

SavegameService::SavegameService(engine::Engine& engine) : engine_(engine) {}

// Runs `fn` with the owners of the savegame lines.
template <class F>
void SavegameService::WithOwners(F&& fn) {
    // The line objects live in this stack frame, so `fn` must not keep the pointers. The instances
    // are looked up afresh in each call, because an owner may be present at one save and absent at
    // another.
    ItemsLine items(Game::GetItems());
    const std::string seasonLine = engine_.Service<Calendar>().SeasonLine();
    OwnedLine gifts(SpecialGiftManager::instance(), specialGiftsLine_, seasonLine);
    OwnedLine deko(DekoManager::instance(), dekoLine_, seasonLine);
    OwnedLine userDeco(UserDecoManager::instance(), userDecoLine_, "");
    SavegameOwners owners;
    owners.progress = Game::GetProgress();
    owners.items = &items;
    owners.map = Map::instance();
    owners.specialGifts = &gifts;
    owners.deko = &deko;
    owners.userDeco = &userDeco;
    fn(owners);
}

std::filesystem::path SavegameService::PathOf(std::string_view fileName) const {
    return engine_.device().persistentDataPath() / std::string(fileName);
}

std::optional<std::string> SavegameService::ReadCleanly(const std::filesystem::path& file,
                                                        std::string& why) {
    engine::ReadResult text = engine::files::ReadUtf16Text(file);
    if (!text) {
        why = text.error;
        return std::nullopt;
    }
    // Progress::SetSaveData stores fields before it meets a bad one, which is why the trial run
    // needs owners of its own.
    Progress progress;
    Map map;
    Items catalogue;
    ItemsLine items(&catalogue);
    // The player's decoration line passes with any content here, since KeptLine checks nothing.
    std::optional<std::string> userDeco;
    SeasonLineCheck giftsLine, dekoLine;
    KeptLine userDecoLine(userDeco, "");
    const SavegameOwners scratch{&progress, &items, &map, &giftsLine, &dekoLine, &userDecoLine};
    const savegame::ReadOutcome outcome = savegame::Read(text.data, scratch);
    if (!outcome.ok) {
        why = outcome.error;
        return std::nullopt;
    }
    return std::move(text.data);
}

void SavegameService::Apply(std::string_view text) {
    savegame::ReadOutcome outcome;
    WithOwners([&](const SavegameOwners& owners) { outcome = savegame::Read(text, owners); });
    // Versions 1 to 7 have no play time line; the service then keeps its present value.
    if (outcome.playTime)
        engine_.Service<PlayTime>().Set(*outcome.playTime);
    loadFinished_ = true;
}

bool SavegameService::StartNewGame() {
    if (Items* items = Game::GetItems())
        items->AddToInventory("toy_bone", 2);
    // Must be set before Save, which refuses to write until then. A failed write still starts the
    // game and shows in unsavedReason_.
    loadFinished_ = true;
    Save();
    return true;
}

// loadFinished_ is not set here; that is what keeps Save from writing.
bool SavegameService::StayUnsaved(std::string reason) {
    Log::Error(
        Concat({reason, "; nothing is saved during this run, so the files stay as they are"}));
    unsavedReason_ = std::move(reason);
    return false;
}

bool SavegameService::Load() {
    if (fileName_.empty())
        return StayUnsaved("The game controller has no savegame name");
    const std::filesystem::path file = PathOf(fileName_);
    if (!engine::files::Exists(file)) {
        // Only an interrupted recovery leaves the backup without its savegame.
        if (!engine::files::Exists(player_files::BackupOf(file)))
            return StartNewGame();
        return GoOnFromBackup(file, Concat({"The savegame ", Quoted(file), " is missing"}),
                              engine::LogLevel::Warning);
    }
    std::string why;
    if (const std::optional<std::string> text = ReadCleanly(file, why)) {
        Apply(*text);
        return true;
    }
    const std::string damaged = Concat({"The savegame ", Quoted(file), " is damaged (", why, ")"});
    std::string error;
    // The damaged file is kept aside before anything replaces it; if that fails, the run goes on
    // without saving rather than overwrite it.
    const auto kept = player_files::KeepDamaged(file, engine::SystemClock().Now(), error);
    if (!kept)
        return StayUnsaved(Concat({damaged, " and ", error}));
    return GoOnFromBackup(file, Concat({damaged, "; it is kept as ", Quoted(kept->filename())}),
                          engine::LogLevel::Error);
}

// Ends in one of three ways: the backup's text is applied, a new game starts, or saving stays off
// because a damaged file could not be kept or removed. `what` is carried along so that one log
// entry tells the whole course.
bool SavegameService::GoOnFromBackup(const std::filesystem::path& file, const std::string& what,
                                     engine::LogLevel level) {
    const std::filesystem::path backup = player_files::BackupOf(file);
    std::string backupNote;
    if (engine::files::Exists(backup)) {
        std::string backupWhy;
        if (const std::optional<std::string> text = ReadCleanly(backup, backupWhy)) {
            // The backup becomes the savegame again, so the next save keeps it as the backup.
            std::string error;
            if (!engine::files::Copy(backup, file, &error)) {
                // Then the damaged file must go at least, or a save would keep it as the backup.
                engine::files::Remove(file);
                // The file's absence decides, not the result of the removal. Once it is gone, the
                // game goes on from the backup although the copy failed, and the next save writes
                // the savegame anew.
                if (engine::files::Exists(file))
                    return StayUnsaved(Concat({what, ", but cannot be replaced (", error, ")"}));
            }
            Apply(*text);
            Log::Write(level, Concat({what, "; the game goes on from the backup ",
                                      Quoted(backup.filename())}));
            return true;
        }
        std::string error;
        const auto keptBackup =
            player_files::KeepDamaged(backup, engine::SystemClock().Now(), error);
        if (!keptBackup)
            return StayUnsaved(
                Concat({what, "; its backup is damaged too (", backupWhy, ") and ", error}));
        // Removed only after KeepDamaged succeeded, so its bytes are not lost and the new game
        // does not start beside a damaged backup.
        engine::files::Remove(backup);
        backupNote = Concat({"; its backup is damaged too (", backupWhy, ") and kept as ",
                             Quoted(keptBackup->filename())});
    }
    engine::files::Remove(file);
    // StartNewGame saves at once, and that save would turn a damaged file still in place into the
    // backup.
    if (engine::files::Exists(file))
        return StayUnsaved(Concat({what, backupNote, ", but cannot be removed"}));
    Log::Write(level, Concat({what, backupNote, "; a new game starts"}));
    return StartNewGame();
}

bool SavegameService::Save() {
    if (!loadFinished_ || fileName_.empty())
        return false;
    std::string text;
    WithOwners([&](const SavegameOwners& owners) {
        text = savegame::Compose(owners, engine_.Service<PlayTime>().seconds());
    });
    const std::filesystem::path path = PathOf(fileName_);
    // Stays as the reason when the UTF-8 check fails, because && then skips the call that could
    // fill it.
    std::string error = "its text is not valid UTF-8";
    std::string backupWarning;
    const bool written = engine::text::IsValidUtf8(text) &&
                         player_files::ReplaceKeepingBackup(
                             path, engine::text::Utf8ToUtf16Le(text, true), error, backupWarning);
    if (!written) {
        // loadFinished_ stays set after a failure, so a later save can try again and clear the
        // reason.
        unsavedReason_ = Concat({"the savegame ", Quoted(path), " was not written: ", error});
        Log::Error(Concat({"The savegame was not written: ", error}));
        return false;
    }
    // A failed backup does not make the save fail: the savegame itself is written by now.
    if (!backupWarning.empty())
        Log::Warning(Concat({"The savegame backup was not written: ", backupWarning}));
    unsavedReason_.clear();
    engine::Trace::Event("save", {{"path", path.string()}});
    return true;
}

}  // namespace game
