#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time of day.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
    // 0 = Sunday ... 6 = Saturday.
    int dayOfWeek() const;
    int dayOfYear() const;         // 1-based
    std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// "YYYY-MM-DD" -> a date at midnight; nullopt when it is not a real date.
std::optional<DateTime> ParseDate(std::string_view text);

// Where the local date and time come from. Tests and --date inject their own.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

// A fixed day; the time of day starts at `start` and runs on with `elapsed` seconds.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(DateTime start) : start_(start) {}
    DateTime Now() const override;
    void SetElapsed(double seconds) { elapsed_ = seconds; }
    void Set(DateTime start) {
        start_ = start;
        elapsed_ = 0;
    }

  private:
    DateTime start_;
    double elapsed_ = 0;
};

}  // namespace engine
