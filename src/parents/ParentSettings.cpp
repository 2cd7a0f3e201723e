/*
 * Moves the parents' settings between the preferences and a ParentSettings value. Read starts from
 * the defaults and lets Reader overwrite a field only with a stored value of the right kind and
 * range; a refusal adds a message to `problems` and the remaining keys are still read. Write sets
 * the keys but does not save the preferences, which is left to the caller.
 */
#include "parents/ParentSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"

namespace game {

namespace {

// DailyLimit caps its count at the same number, and the range check includes the upper end, so a
// full day's count reads back.
constexpr float kSecondsPerDay = 24 * 60 * 60;
// Passed as the fallback to GetInt to tell a value of the wrong kind from a stored number.
constexpr int kNoInt = std::numeric_limits<int>::min();

// Checks one key at a time. A missing key is no problem and is passed over silently; in both that
// case and a refusal `into` keeps what it held, so the caller sets the default beforehand.
class Reader {
  public:
    Reader(const engine::Preferences& preferences, std::vector<std::string>& problems)
        : preferences_(preferences), problems_(problems) {}

    // The stored int when there is one of the right kind that `valid` accepts.
    template <class Valid>
    void Int(std::string_view key, int& into, Valid valid, std::string_view expected) {
        if (!preferences_.HasKey(key))
            return;
        const int value = preferences_.GetInt(key, kNoInt);
        if (value == kNoInt)
            return Refuse(key, "is not a whole number", expected);
        if (!valid(value))
            return Refuse(key, engine::Concat({std::to_string(value), " is out of range"}),
                          expected);
        into = value;
    }
    void Float(std::string_view key, float& into, float low, float high,
               std::string_view expected) {
        if (!preferences_.HasKey(key))
            return;
        const float value = preferences_.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
        // NaN is the fallback here. It needs its own test, as it compares false with both bounds
        // and would pass the range check below.
        if (std::isnan(value))
            return Refuse(key, "is not a number", expected);
        if (value < low || value > high)
            return Refuse(key, "is out of range", expected);
        into = value;
    }
    void Text(std::string_view key, std::string& into, std::span<const std::string> allowed) {
        if (!preferences_.HasKey(key))
            return;
        // A marker in place of an empty string, because empty is itself an accepted value.
        const std::string none = "\x01";
        const std::string value = preferences_.GetString(key, none);
        if (value == none)
            return Refuse(key, "is not a text", "a language code or empty");
        if (!value.empty() && std::find(allowed.begin(), allowed.end(), value) == allowed.end())
            return Refuse(key, engine::Concat({"'", value, "' is not a language of the game"}),
                          "a language code or empty");
        into = value;
    }

  private:
    void Refuse(std::string_view key, std::string_view what, std::string_view expected) {
        problems_.push_back(engine::Concat(
            {"preferences: ", key, ": ", what, " (expected ", expected, "); the default is kept"}));
    }

    const engine::Preferences& preferences_;
    std::vector<std::string>& problems_;
};

// Splits the number and puts it back together: 20270230 gives month 2 and day 30, DayNumber
// answers 0, and the comparison fails. Zero is let through as no day at all.
bool IsDay(int number) {
    if (number == 0)
        return true;
    const int year = number / 10000;
    const int month = number / 100 % 100;
    const int day = number % 100;
    return DayNumber(year, month, day) == number;
}

}  // namespace

// Gives 20270101 for 1 January 2027 and 0 for a date that does not exist. The month is tested
// before DaysInMonth is asked about it.
int DayNumber(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > engine::DaysInMonth(year, month))
        return 0;
    return year * 10000 + month * 100 + day;
}

ParentSettings ParentSettings::Read(const engine::Preferences& preferences,
                                    std::span<const std::string> languages,
                                    std::vector<std::string>& problems) {
    ParentSettings s;
    Reader r(preferences, problems);
    r.Int(
        kLimitKey, s.dailyLimitMinutes,
        [](int v) {
            return std::find(kLimitChoices.begin(), kLimitChoices.end(), v) != kLimitChoices.end();
        },
        "0, 15, 30, 45 or 60 minutes");
    // Stored as a number, so it is read into an int first; a missing or refused value leaves calm
    // mode off.
    int calm = 0;
    r.Int(
        kCalmKey, calm, [](int v) { return v == 0 || v == 1; }, "0 or 1");
    s.calmMode = calm == 1;
    r.Text(kLanguageKey, s.language, languages);
    r.Float(kSoundVolumeKey, s.soundVolume, 0, 1, "0 to 1");
    r.Float(kMusicVolumeKey, s.musicVolume, 0, 1, "0 to 1");
    r.Int(kPlayDayKey, s.playDay, IsDay, "a day as yyyymmdd");
    r.Float(kPlayedKey, s.playedSeconds, 0, kSecondsPerDay, "0 to 86400 seconds");
    r.Int(kLiftedDayKey, s.liftedDay, IsDay, "a day as yyyymmdd");
    return s;
}

// A volume of 1 is skipped only while its key is absent. Going back from 0.5 to 1 is written, or
// the old 0.5 would remain.
void ParentSettings::Write(engine::Preferences& preferences) const {
    preferences.SetInt(kLimitKey, dailyLimitMinutes);
    preferences.SetInt(kCalmKey, calmMode ? 1 : 0);
    preferences.SetString(kLanguageKey, language);
    // The mixer plays as authored without its keys: a volume never chosen stays unwritten.
    for (const auto& [key, volume] :
         {std::pair{kSoundVolumeKey, soundVolume}, std::pair{kMusicVolumeKey, musicVolume}})
        if (volume != 1 || preferences.HasKey(key))
            preferences.SetFloat(key, volume);
    preferences.SetInt(kPlayDayKey, playDay);
    preferences.SetFloat(kPlayedKey, playedSeconds);
    preferences.SetInt(kLiftedDayKey, liftedDay);
}

// Steps through the choices in a circle: the last one leads to the first, and so does a number
// that is not among them.
int ParentSettings::NextLimit(int minutes) {
    const auto* at = std::find(kLimitChoices.begin(), kLimitChoices.end(), minutes);
    if (at == kLimitChoices.end() || at + 1 == kLimitChoices.end())
        return kLimitChoices.front();
    return *(at + 1);
}

}  // namespace game
