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

    // Reads the file; a missing file gives empty preferences, a broken one is reported, kept aside
    // as "<file>.broken" and replaced on the next save.
    void Load();
    bool Save();

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    const std::filesystem::path& file() const { return file_; }
    bool dirty() const { return dirty_; }

  private:
    using Value = std::variant<int, float, std::string>;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
