#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Persistent key-value preferences: integers, floats and strings in one file in the save folder.
// Changes live in memory until Save() (also called by the engine when the game pauses or quits).
class Preferences {
  public:
    Preferences() = default;
    explicit Preferences(std::filesystem::path file);

    // Reads the file; a missing file gives empty preferences. A file that cannot be read is kept
    // aside as "<file>.damaged-<time>" and the backup "<file>.bak" is read instead when it reads
    // cleanly, else the preferences start empty. An entry whose value is refused (a number out of
    // range, a wrong kind) is reported with its key and written back unchanged.
    void Load();
    // Writes the file atomically and keeps the replaced one as the backup; false (with
    // saveError()) when the file was not written.
    bool Save();
    // Why the last Save() failed; empty after a successful one.
    const std::string& saveError() const { return saveError_; }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite is refused with a warning; the key keeps its value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    const std::filesystem::path& file() const { return file_; }
    bool dirty() const { return dirty_; }

  private:
    using Value = std::variant<int, float, std::string>;
    // Reads a whole preferences text; false (with `why`) when it is not one.
    bool Read(std::string_view text, std::string& why);
    // After a damaged file: the backup, else empty preferences; the damaged bytes are kept.
    void Recover(const std::string& why);
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    // Entries whose value was refused, as their JSON text, so that a save keeps them.
    std::map<std::string, std::string, std::less<>> refused_;
    std::string saveError_;
    // Set when a damaged file could not be kept aside: a save would overwrite it.
    std::string saveBlocked_;
    bool dirty_ = false;
};

}  // namespace engine
