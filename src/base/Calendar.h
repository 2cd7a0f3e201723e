#pragma once

#include <optional>
#include <string>

#include "base/GameTime.h"
#include "base/Season.h"
#include "platform/EngineService.h"

namespace engine {
class Engine;
}

namespace game {

// Today's date and the one season the installation is configured for: whether that season is
// active today, and the date of Easter in its first year.
class Calendar final : public engine::EngineService {
  public:
    // The years the Gregorian Easter rule is meant for.
    static constexpr int kFirstYear = 1583;
    static constexpr int kLastYear = 9999;

    explicit Calendar(engine::Engine& engine) : engine_(engine) {}

    // Gregorian Easter Sunday of the year; an empty date (year 0) outside kFirstYear-kLastYear.
    static GameTime EasterSunday(int year);

    // The authored season and the year it starts in. For a season, a year outside
    // kFirstYear-kLastYear is refused with the reason in `error`, and no season runs.
    bool Configure(Season season, int seasonYear, std::string& error);
    // An edition chosen for this run (the command line): its parts replace the authored ones
    // that Configure is given from then on; an empty part keeps the authored value.
    void OverrideEdition(std::optional<Season> season, std::optional<int> seasonYear);
    Season season() const { return season_; }
    int seasonYear() const { return seasonYear_; }
    const GameTime& easterSunday() const { return easterSunday_; }
    // The configured season's savegame form: "easter|2025".
    std::string SeasonLine() const;

    bool IsSeasonActive(Season season) const;

    const GameTime& today() const { return today_; }
    void SetToday(GameTime today) { today_ = today; }
    // Takes the date from the engine's clock when the day has changed.
    void UpdateDate();

  private:
    engine::Engine& engine_;
    Season season_ = Season::undef;
    int seasonYear_ = 0;
    GameTime easterSunday_;
    GameTime today_;
    std::optional<Season> seasonOverride_;
    std::optional<int> seasonYearOverride_;
};

}  // namespace game
