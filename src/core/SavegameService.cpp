#include "core/SavegameService.h"

#include "base/Calendar.h"
#include "core/Game.h"
#include "core/Map.h"
#include "core/PlayTime.h"
#include "core/Progress.h"
#include "core/Savegame.h"
#include "items/Items.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Trace.h"

namespace game {

using engine::Log;

namespace {

constexpr std::string_view kBackupSuffix = ".bak";

// The Items line through the catalogue's own reader and writer.
class ItemsLine final : public SaveLineOwner {
  public:
    explicit ItemsLine(Items* items) : items_(items) {}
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

}  // namespace

SavegameService::SavegameService(engine::Engine& engine) : engine_(engine) {}

// Runs `fn` with the owners of the savegame lines.
template <class F>
void SavegameService::WithOwners(F&& fn) {
    ItemsLine items(Game::GetItems());
    const std::string seasonLine = engine_.Service<Calendar>().SeasonLine();
    KeptLine gifts(specialGiftsLine_, seasonLine);
    KeptLine deko(dekoLine_, seasonLine);
    KeptLine userDeco(userDecoLine_, "");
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

bool SavegameService::Load() {
    if (fileName_.empty()) {
        Log::Error("The game controller has no savegame name; the game is not saved");
        return false;
    }
    const std::filesystem::path path = PathOf(fileName_);
    if (!engine::files::Exists(path)) {
        if (Items* items = Game::GetItems())
            items->AddToInventory("toy_bone", 2);
        loadFinished_ = true;
        Save();
        return true;
    }
    const engine::ReadResult file = engine::files::ReadUtf16Text(path);
    if (!file) {
        Log::Error("The savegame cannot be read: " + file.error);
        return false;
    }
    savegame::ReadOutcome outcome;
    WithOwners([&](const SavegameOwners& owners) { outcome = savegame::Read(file.data, owners); });
    if (!outcome.ok) {
        Log::Error("The savegame '" + path.string() + "' is damaged (" + outcome.error +
                   "); it is left as it is");
        return false;
    }
    if (outcome.playTime)
        engine_.Service<PlayTime>().Set(*outcome.playTime);
    loadFinished_ = true;
    return true;
}

void SavegameService::Save() {
    if (!loadFinished_ || fileName_.empty())
        return;
    std::string text;
    WithOwners([&](const SavegameOwners& owners) {
        text = savegame::Compose(owners, engine_.Service<PlayTime>().seconds());
    });
    const std::filesystem::path path = PathOf(fileName_);
    std::string error;
    // The file on disk was read (or written) by this run, so it is a good one to keep.
    if (engine::files::Exists(path)) {
        const engine::ReadResult previous = engine::files::ReadAll(path);
        std::filesystem::path backup = path;
        backup += std::string(kBackupSuffix);
        if (!previous || !engine::files::AtomicReplace(backup, previous.data, &error))
            Log::Warning("The savegame backup was not written: " +
                         (previous ? error : previous.error));
    }
    if (!engine::files::WriteUtf16Text(path, text, &error)) {
        Log::Error("The savegame was not written: " + error);
        return;
    }
    engine::Trace::Event("save", {{"path", path.string()}});
}

}  // namespace game
