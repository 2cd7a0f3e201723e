#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"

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

void Preferences::Load() {
    values_.clear();
    dirty_ = false;
    if (file_.empty() || !files::Exists(file_))
        return;
    ReadResult r = files::ReadAll(file_);
    auto broken = [&](const std::string& why) {
        Log::Error("Preferences '" + file_.string() + "' unreadable (" + why +
                   "); kept as .broken, starting with defaults");
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".broken", ec);
        values_.clear();
    };
    if (!r)
        return broken(r.error);
    // Each entry is read on its own: a damaged one is reported and left out, the others stay.
    std::map<std::string, StoredValue> entries;
    bool isObject = false;
    JsonReadContext context{file_.filename().string(), {}, {}, 0, {}};
    (void)ReadJsonText(r.data, context, [&](FieldVisitor& v) {
        isObject = true;
        std::vector<std::string> keys;
        if (!v.BeginMap("", keys))
            return;
        for (const std::string& key : keys) {
            const int before = context.errors;
            StoredValue value;
            v.BeginEntry(key);
            v("", value);
            v.EndEntry();
            if (context.errors == before)
                entries.emplace(key, std::move(value));
            else
                Log::Warning("Preferences: ignoring malformed entry '" + key + "'");
        }
        v.EndMap();
    });
    if (!isObject)
        return broken(context.firstError);
    for (auto& [key, entry] : entries) {
        if (entry.type == "int")
            values_[key] = entry.intValue;
        else if (entry.type == "float")
            values_[key] = entry.floatValue;
        else
            values_[key] = std::move(entry.stringValue);
    }
}

bool Preferences::Save() {
    if (file_.empty())
        return false;
    Json j = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            j[key] = {{"type", "int"}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value))
            j[key] = {{"type", "float"}, {"value", *f}};
        else
            j[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    std::string error;
    std::string text;
    try {
        text = j.dump(2);
    } catch (const Json::type_error& e) {
        Log::Error(std::string("Preferences: cannot write a value: ") + e.what());
        return false;
    }
    files::CreateFolders(file_.parent_path());
    if (!files::AtomicReplace(file_, text, &error)) {
        Log::Error("Preferences: " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void Preferences::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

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

void Preferences::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
}

}  // namespace engine
