#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Preferences;
}

namespace game {

// What a parent chose in the parents' corner, and how much of today's play time is used. Kept
// in the preferences file beside the sound mixer's volumes; a value read back out of its range
// is ignored with a line in `problems` naming its key, and the setting keeps its default.
struct ParentSettings {
    static constexpr std::array<int, 5> kLimitChoices{0, 15, 30, 45, 60};  // minutes, 0 = off
    static constexpr float kVolumeStep = 0.25f;

    static constexpr std::string_view kLimitKey = "ParentsDailyLimit";
    static constexpr std::string_view kCalmKey = "ParentsCalmMode";
    static constexpr std::string_view kLanguageKey = "ParentsLanguage";
    static constexpr std::string_view kPlayDayKey = "ParentsPlayDay";
    static constexpr std::string_view kPlayedKey = "ParentsPlayedSeconds";
    static constexpr std::string_view kLiftedDayKey = "ParentsLiftedDay";
    // The sound mixer's own keys, so that the mixer applies them when it loads.
    static constexpr std::string_view kSoundVolumeKey = "Sound Volume";
    static constexpr std::string_view kMusicVolumeKey = "Music Volume";

    int dailyLimitMinutes = 0;
    bool calmMode = false;
    std::string language;  // empty: the device's
    float soundVolume = 1;
    float musicVolume = 1;
    int playDay = 0;          // the day (yyyymmdd) playedSeconds belongs to
    float playedSeconds = 0;  // play time on playDay
    int liftedDay = 0;        // the day a parent lifted the limit for

    // `languages` are the locales a parent may choose.
    static ParentSettings Read(const engine::Preferences& preferences,
                               std::span<const std::string> languages,
                               std::vector<std::string>& problems);
    void Write(engine::Preferences& preferences) const;

    // The next choice of the daily limit after the current one, back to off after the last.
    static int NextLimit(int minutes);
};

// A calendar day as one comparable number, yyyymmdd; 0 for a date out of range.
int DayNumber(int year, int month, int day);

}  // namespace game
