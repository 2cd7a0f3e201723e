#pragma once

#include "parents/ParentSettings.h"

namespace game {

// The daily play limit over the settings it keeps its count in: play time adds up per day,
// starts again from zero on a new day, and a parent can lift the limit for the rest of a day.
class DailyLimit {
  public:
    explicit DailyLimit(ParentSettings& settings) : settings_(settings) {}

    // Moves the count to `today` (yyyymmdd); a new day starts from zero. True when it moved.
    bool StartDay(int today);
    // Counts `seconds` of play on `today`.
    void AddPlay(int today, float seconds);
    // The limit is on, not lifted for today, and today's play has reached it.
    bool Reached(int today) const;
    void LiftFor(int today);
    bool LiftedFor(int today) const { return settings_.liftedDay == today; }
    float limitSeconds() const { return static_cast<float>(settings_.dailyLimitMinutes) * 60; }

  private:
    ParentSettings& settings_;
};

}  // namespace game
