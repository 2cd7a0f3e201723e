/*
 * Holds which season edition is running and tells whether it is active on the current day.
 * Configure settles the season and year, with any command line overrides put in place of the
 * authored values, and works out Easter for that year. UpdateDate brings in the day from the
 * engine's clock, and IsSeasonActive compares the two. Overrides must therefore be set before
 * Configure is called.
 */
#include "base/Calendar.h"

#include <iterator>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace game {

namespace {
std::string EditionName(Season season, int year) {
    const auto index = static_cast<std::size_t>(season);
    constexpr auto& names = engine::EnumNames<Season>::names;
    // A value outside the name table gets the first name, so the lookup stays within bounds.
    const std::string_view name = index < std::size(names) ? names[index] : names[0];
    return std::string(name) + " " + std::to_string(year);
}
}  // namespace

GameTime Calendar::EasterSunday(int year) {
    if (year < kFirstYear || year > kLastYear)
        return {};
    // Whole-number arithmetic throughout, so the divisions round down on purpose. For 2024: g =
    // 10, c = 20, h = 214 % 30 = 4, i = 4, j = 2521 % 7 = 1 and l = 3, which gives 31 March. For
    // 2025 l is 23, past the end of March, and 23 - 3 gives 20 April.
    const int g = year % 19;
    const int c = year / 100;
    const int h = (19 * g + c - year / 400 - (8 * c + 13) / 25 + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + year / 400 + i + 2 - c) % 7;
    const int l = i - j;
    if (l + 28 < 32)
        return {year, 3, l + 28};
    return {year, 4, l - 3};
}

void Calendar::OverrideEdition(std::optional<Season> season, std::optional<int> seasonYear) {
    seasonOverride_ = season;
    seasonYearOverride_ = seasonYear;
}

bool Calendar::Configure(Season season, int seasonYear, std::string& error) {
    // Either half can be overridden alone; value_or keeps the authored value for the other.
    if (seasonOverride_ || seasonYearOverride_) {
        const std::string authored = EditionName(season, seasonYear);
        season = seasonOverride_.value_or(season);
        seasonYear = seasonYearOverride_.value_or(seasonYear);
        engine::Log::Info("The edition " + EditionName(season, seasonYear) +
                          " comes from the command line (the game data's is " + authored + ")");
    }
    // The year matters only with a real season. For undef an out-of-range year passes, and
    // EasterSunday then returns an empty date.
    if (season != Season::undef && (seasonYear < kFirstYear || seasonYear > kLastYear)) {
        error = "seasonYear " + std::to_string(seasonYear) + " is not a year from " +
                std::to_string(kFirstYear) + " to " + std::to_string(kLastYear);
        // A refused year leaves no half-set edition behind: the calendar falls back to no season.
        season_ = Season::undef;
        seasonYear_ = 0;
        easterSunday_ = {};
        return false;
    }
    season_ = season;
    seasonYear_ = seasonYear;
    easterSunday_ = EasterSunday(seasonYear);
    return true;
}

std::string Calendar::SeasonLine() const {
    const auto index = static_cast<std::size_t>(season_);
    constexpr auto& names = engine::EnumNames<Season>::names;
    const std::string_view name = index < std::size(names) ? names[index] : names[0];
    return std::string(name) + "|" + std::to_string(seasonYear_);
}

bool Calendar::IsSeasonActive(Season query) const {
    if (query != season_)
        return false;
    switch (query) {
        case Season::easter:
            // Year, month and day are compared in turn, and the season has no end. An edition of
            // 2024 starts on 31 March 2024 and stays active in later years.
            if (today_.year != seasonYear_)
                return today_.year > seasonYear_;
            if (today_.month != easterSunday_.month)
                return today_.month > easterSunday_.month;
            return today_.day >= easterSunday_.day;
        case Season::christmas:
            return today_.year > seasonYear_ || today_.month > 11;
        default:
            return true;
    }
}

void Calendar::UpdateDate() {
    const GameTime now(engine_.Now());
    if (now.day != today_.day)
        today_ = now;
}

}  // namespace game
