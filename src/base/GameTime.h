#pragma once

#include <string>

#include "platform/Clock.h"

namespace game {

// A calendar date (month 1-12, day 1-31).
struct GameTime {
    int year = 0;
    int month = 0;
    int day = 0;

    GameTime() = default;
    GameTime(int y, int m, int d) : year(y), month(m), day(d) {}
    // The local calendar date of a date-time.
    explicit GameTime(const engine::DateTime& dateTime)
        : year(dateTime.year), month(dateTime.month), day(dateTime.day) {}

    friend bool operator==(const GameTime&, const GameTime&) = default;
    // Day, month and year joined by points without leading zeros: "5.3.2024".
    std::string ToString() const;
};

}  // namespace game
