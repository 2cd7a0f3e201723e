#pragma once

#include <optional>

#include "parents/ParentSettings.h"
#include "platform/EngineService.h"

namespace engine {
class Engine;
}

namespace game {

// The parents' settings of one engine: read from the preferences on first use (a refused value
// is logged and left at its default), written back atomically with the whole preferences file.
class ParentSettingsStore final : public engine::EngineService {
  public:
    explicit ParentSettingsStore(engine::Engine& engine) : engine_(engine) {}

    ParentSettings& settings();
    // The day of the engine's clock as yyyymmdd (the --date option sets it).
    int Today() const;
    // Writes the settings into the preferences file; false (logged) when it was not written.
    bool Save();

  private:
    engine::Engine& engine_;
    std::optional<ParentSettings> settings_;
};

}  // namespace game
