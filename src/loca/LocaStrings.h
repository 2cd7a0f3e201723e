#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/EngineService.h"

namespace engine {
class Engine;
}

namespace game {

// The loaded texts of one engine, key -> text. Texts are merged in and never removed, so a key
// missing from a later language file keeps the earlier language's text.
class LocaStrings final : public engine::EngineService {
  public:
    static LocaStrings& Of(engine::Engine& engine);
    // The table of the current engine; null without an engine or before any text was loaded.
    static LocaStrings* InCurrentEngine();

    std::optional<std::string> Find(std::string_view id) const;
    void Merge(std::vector<std::pair<std::string, std::string>> texts);
    void Clear() { strings_.clear(); }
    std::size_t size() const { return strings_.size(); }

  private:
    std::unordered_map<std::string, std::string> strings_;
};

}  // namespace game
