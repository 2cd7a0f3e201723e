/*
 * Does the calendar arithmetic and supplies the local time, either from the system or from a fixed
 * start plus elapsed seconds. DaysInMonth is the common base: dayOfYear sums it, ParseDate checks
 * the day against it, and FixedClock uses it to roll over into the next month.
 */
#include "platform/Clock.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 for a month outside 1 to 12 also keeps the table index below in range.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::dayOfWeek() const {
    // Sakamoto's method.
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count towards the previous year, which puts the leap day at its end:
    // 2024-02-29 gives y = 2023 and 2545 % 7 = 4, a Thursday.
    int y = month < 3 ? year - 1 : year;
    return (y + y / 4 - y / 100 + y / 400 + t[(month - 1) % 12] + day) % 7;
}

int DateTime::dayOfYear() const {
    int n = day;
    for (int m = 1; m < month; ++m)
        n += DaysInMonth(year, m);
    return n;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [&](std::size_t at, std::size_t len, int& out) {
        const char* b = text.data() + at;
        auto [p, ec] = std::from_chars(b, b + len, out);
        // The whole field must be consumed, or "1x" would pass as 1.
        return ec == std::errc{} && p == b + len;
    };
    DateTime d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day))
        return std::nullopt;
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > DaysInMonth(d.year, d.month))
        return std::nullopt;
    return d;
}

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

DateTime FixedClock::Now() const {
    // Fractions of a second are dropped. A start at 23:59:30 with 45.9 seconds elapsed gives
    // 86415, which splits into one day and 00:00:15.
    long long total = static_cast<long long>(start_.hour) * 3600 + start_.minute * 60 +
                      start_.second + static_cast<long long>(elapsed_);
    DateTime d = start_;
    long long days = total / 86400;
    total %= 86400;
    d.hour = static_cast<int>(total / 3600);
    d.minute = static_cast<int>(total / 60 % 60);
    d.second = static_cast<int>(total % 60);
    while (days-- > 0) {
        if (++d.day > DaysInMonth(d.year, d.month)) {
            d.day = 1;
            if (++d.month > 12) {
                d.month = 1;
                ++d.year;
            }
        }
    }
    return d;
}

}  // namespace engine
