/*
 * Holds typed key-value settings in memory and moves them to and from one JSON file. Load fills
 * the value map through Read, which sets entries it cannot accept aside as raw JSON; when the file
 * as a whole is unusable, Recover falls back to the backup or to empty settings. The setters and
 * deletions change only memory and mark it dirty, and Save merges both maps into one object and
 * replaces the file. If Recover cannot get a damaged file out of the way, it sets a block that
 * makes Save refuse until the next Load.
 */
#include "platform/Preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/PlayerFiles.h"
#include "platform/Strings.h"

namespace engine {

using Json = nlohmann::json;

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

namespace {

// One stored value with its kind, so that an int stays an int: {"type": "int", "value": 3}.
struct StoredValue {
    std::string type;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    // The type has to be read before the value, because it selects the member that "value" is read
    // into. An entry without a type is already reported by Require, so the last branch reports
    // only a type that is present but unknown.
    void Fields(FieldVisitor& v) {
        v.Require("type");
        v("type", type);
        v.Require("value");
        if (type == "int")
            v("value", intValue);
        else if (type == "float")
            v("value", floatValue);
        else if (type == "string")
            v("value", stringValue);
        else if (v.Has("type"))
            v.Fail("type", "expected \"int\", \"float\" or \"string\"");
    }
};

}  // namespace

// Replaces both maps, so nothing from an earlier read survives. Refused entries do not make it
// fail: it returns false only when the callback never ran, and then the reader's first error
// becomes the reason.
bool Preferences::Read(std::string_view text, std::string& why) {
    values_.clear();
    refused_.clear();
    // Each entry is read on its own: a refused one is reported and kept as it is.
    std::map<std::string, StoredValue> entries;
    std::vector<std::string> refusedKeys;
    bool isObject = false;
    JsonReadContext context{file_.filename().string(), {}, {}, 0, {}};
    (void)ReadJsonText(text, context, [&](FieldVisitor& v) {
        isObject = true;
        std::vector<std::string> keys;
        if (!v.BeginMap("", keys))
            return;
        for (const std::string& key : keys) {
            // The error count tells whether this one entry was accepted: if it is 2 before and 3
            // after, the key is refused, and the loop still goes on to the next key.
            const int before = context.errors;
            StoredValue value;
            v.BeginEntry(key);
            v("", value);
            v.EndEntry();
            if (context.errors == before)
                entries.emplace(key, std::move(value));
            else
                refusedKeys.push_back(key);
        }
        v.EndMap();
    });
    if (!isObject) {
        why = context.firstError;
        return false;
    }
    if (!refusedKeys.empty()) {
        // The visitor gives no access to an entry's raw JSON, so the text is parsed a second time,
        // with exceptions off, to copy the refused entries out.
        const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
        for (const std::string& key : refusedKeys) {
            Log::Warning("Preferences: the value of '" + key +
                         "' is refused; the entry stays in the file as it is");
            if (root.is_object() && root.contains(key))
                refused_.emplace(key, root[key].dump());
        }
    }
    for (auto& [key, entry] : entries) {
        if (entry.type == "int")
            values_[key] = entry.intValue;
        else if (entry.type == "float")
            values_[key] = entry.floatValue;
        else
            values_[key] = std::move(entry.stringValue);
    }
    return true;
}

void Preferences::Load() {
    values_.clear();
    refused_.clear();
    // Loading again lifts a block left by an earlier damaged file; Recover sets it anew if it
    // still applies.
    saveBlocked_.clear();
    dirty_ = false;
    if (file_.empty() || !files::Exists(file_))
        return;
    const ReadResult r = files::ReadAll(file_);
    std::string why;
    if (r && Read(r.data, why))
        return;
    Recover(r ? why : r.error);
}

// The order matters: the damaged bytes are kept under another name first, and only then is the
// file replaced by the backup or removed.
void Preferences::Recover(const std::string& why) {
    values_.clear();
    refused_.clear();
    const std::string damaged = "Preferences '" + file_.string() + "' are unreadable (" + why + ")";
    // A damaged file that stays in place must not be saved over: it would become the backup.
    const auto stayUnsaved = [&](const std::string& reason) {
        // Read may already have filled the maps from the backup, so they are emptied here and the
        // run starts from defaults.
        values_.clear();
        refused_.clear();
        saveBlocked_ = "the damaged preferences '" + file_.string() + "' " + reason;
        Log::Error(damaged + ", but " + reason + "; they are not saved during this run");
    };
    std::string error;
    const auto kept = player_files::KeepDamaged(file_, SystemClock().Now(), error);
    if (!kept)
        return stayUnsaved("cannot be kept aside (" + error + ")");
    const std::string keptNote = "; they are kept as '" + kept->filename().string() + "'";
    const std::filesystem::path backup = player_files::BackupOf(file_);
    std::string backupNote;
    if (files::Exists(backup)) {
        const ReadResult b = files::ReadAll(backup);
        std::string backupWhy;
        // A successful Read leaves the backup's values in the maps. If the replacement then fails
        // but the damaged file can be removed or is already gone, the run continues with those
        // values and saving stays possible.
        if (b && Read(b.data, backupWhy)) {
            // The backup becomes the file again, so that the next save keeps it as the backup.
            if (!files::AtomicReplace(file_, b.data, &error) && !files::Remove(file_) &&
                files::Exists(file_))
                return stayUnsaved("cannot be replaced by the backup (" + error + ")");
            Log::Error(damaged + keptNote + "; the game goes on with the backup '" +
                       backup.filename().string() + "'");
            return;
        }
        values_.clear();
        refused_.clear();
        std::string backupError;
        if (const auto keptBackup =
                player_files::KeepDamaged(backup, SystemClock().Now(), backupError)) {
            // The unreadable backup is removed only after its bytes have been kept under another
            // name.
            files::Remove(backup);
            backupNote = "; the backup is unreadable too and kept as '" +
                         keptBackup->filename().string() + "'";
        }
    }
    // A failed removal counts only if the file is still there, since KeepDamaged may already have
    // moved it.
    if (!files::Remove(file_) && files::Exists(file_))
        return stayUnsaved("cannot be removed");
    Log::Error(damaged + keptNote + backupNote + "; the game starts with default preferences");
}

bool Preferences::Save() {
    if (file_.empty())
        return false;
    if (!saveBlocked_.empty()) {
        saveError_ = saveBlocked_;
        return false;
    }
    Json j = Json::object();
    // The refused entries go back in first, parsed from the text that Read dumped, so they are
    // written with their original type and value.
    for (const auto& [key, raw] : refused_)
        j[key] = Json::parse(raw, nullptr, false);
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            j[key] = {{"type", "int"}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value))
            j[key] = {{"type", "float"}, {"value", *f}};
        else
            j[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    std::string text;
    try {
        // nlohmann's dump throws type_error for a string that is not valid UTF-8. Serializing
        // before any file is touched means such a value leaves the saved file and its backup
        // alone.
        text = j.dump(2);
    } catch (const Json::type_error& e) {
        saveError_ = std::string("cannot write a value: ") + e.what();
        Log::Error("Preferences: " + saveError_);
        return false;
    }
    files::CreateFolders(file_.parent_path());
    std::string error;
    std::string backupWarning;
    if (!player_files::ReplaceKeepingBackup(file_, text, error, backupWarning)) {
        saveError_ = error;
        Log::Error("Preferences: " + error);
        return false;
    }
    if (!backupWarning.empty())
        Log::Warning("Preferences: the backup was not written: " + backupWarning);
    saveError_.clear();
    // Reached only once the file has been replaced, so a failed save leaves the changes marked as
    // unsaved. A missing backup does not count as a failure.
    dirty_ = false;
    return true;
}

// Looks only at accepted values: a key whose entry was refused counts as absent, although Save
// still writes it.
bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    // Adding the two counts makes both erases run, so a refused entry is deleted as well. Deleting
    // an unknown key gives 0 + 0 and leaves the dirty flag as it was.
    const bool had = values_.erase(std::string(key)) + refused_.erase(std::string(key)) > 0;
    dirty_ = dirty_ || had;
}

void Preferences::DeleteAll() {
    values_.clear();
    refused_.clear();
    dirty_ = true;
}

// Kinds are not converted: a key stored as the float 3.0 gives the fallback here, not 3. The other
// getters follow the same rule.
int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (const int* i = std::get_if<int>(&it->second))
        return *i;
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (const float* f = std::get_if<float>(&it->second))
        return *f;
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::string(fallback);
    if (const auto* s = std::get_if<std::string>(&it->second))
        return *s;
    return std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    // A new value supersedes a refused entry of the same key, which keeps a key from being in both
    // maps.
    if (auto it = refused_.find(key); it != refused_.end())
        refused_.erase(it);
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    // The argument's type picks the variant's alternative, and with it the type name that Save
    // writes.
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // The file's JSON has no infinity or NaN: written, the value would read back as damage.
    if (!std::isfinite(value)) {
        Log::Warning(Concat({"Preferences: '", key, "' is not set to ", std::to_string(value),
                             "; it keeps its value"}));
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

}  // namespace engine
