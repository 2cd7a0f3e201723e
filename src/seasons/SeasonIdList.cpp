/*
 * Writes and reads the savegame line of collected ids, with '|' between season name, year and each
 * id. Both directions take the name from SeasonName, so a line matches when it is read back in the
 * same season and year. Ids are written unescaped and must not contain '|', or they come back in
 * pieces.
 */
#include "seasons/SeasonIdList.h"

#include <charconv>
#include <iterator>

namespace game {

namespace {

std::string_view SeasonName(Season season) {
    const auto index = static_cast<std::size_t>(season);
    constexpr auto& names = engine::EnumNames<Season>::names;
    return index < std::size(names) ? names[index] : names[0];
}

// Empty fields are kept: "a||b" gives three fields, and an empty input gives one. The views point
// into `in` and must not outlive it.
std::vector<std::string_view> Split(std::string_view in, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = in.find(separator, start);
        fields.push_back(in.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

}  // namespace

std::string SeasonIdList::Line(Season season, int seasonYear, std::span<const std::string> ids) {
    std::string line(SeasonName(season));
    line += '|';
    line += std::to_string(seasonYear);
    for (const std::string& id : ids) {
        line += '|';
        line += id;
    }
    return line;
}

bool SeasonIdList::Read(std::string_view in, Season season, int seasonYear,
                        std::vector<std::string>& ids, std::string& error) {
    ids.clear();
    const std::vector<std::string_view> fields = Split(in, '|');
    // An empty line or one without a year counts as nothing collected, not as an error.
    if (fields.size() < 2)
        return true;
    int year = 0;
    const std::string_view yearText = fields[1];
    const auto [end, ec] =
        std::from_chars(yearText.data(), yearText.data() + yearText.size(), year);
    // The end test rejects trailing text: "2018x" parses as 2018 but stops before the x. This
    // comes before the season is compared, so a malformed year is an error even in another
    // season's line.
    if (ec != std::errc() || end != yearText.data() + yearText.size()) {
        error = "the season year '" + std::string(yearText) + "' is not a number";
        return false;
    }
    if (fields[0] != SeasonName(season) || year != seasonYear)
        return true;
    for (std::size_t i = 2; i < fields.size(); ++i)
        ids.emplace_back(fields[i]);
    return true;
}

}  // namespace game
