/*
 * Works out the play limit on settings owned by the caller, so the count lasts as long as they do
 * and saving is left to the caller.
 */
#include "parents/DailyLimit.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kSecondsPerDay = 24 * 60 * 60;
}

bool DailyLimit::StartDay(int today) {
    if (settings_.playDay == today)
        return false;
    settings_.playDay = today;
    settings_.playedSeconds = 0;
    return true;
}

void DailyLimit::AddPlay(int today, float seconds) {
    StartDay(today);
    // The cap keeps the count within one day's 86400 seconds.
    if (seconds > 0)
        settings_.playedSeconds = std::min(kSecondsPerDay, settings_.playedSeconds + seconds);
}

bool DailyLimit::Reached(int today) const {
    if (settings_.dailyLimitMinutes <= 0 || LiftedFor(today))
        return false;
    // Play counted on another day is no play today.
    if (settings_.playDay != today)
        return false;
    // A 15-minute limit is reached at 900 seconds exactly.
    return settings_.playedSeconds >= limitSeconds();
}

void DailyLimit::LiftFor(int today) {
    settings_.liftedDay = today;
}

}  // namespace game
