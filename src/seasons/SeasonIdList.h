#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Season.h"

namespace game {

// The ids a season year has collected (opened gifts, found decorations) and their savegame line
// "christmas|2018|advent_06|...": a line of another season or year reads as nothing collected.
class SeasonIdList {
  public:
    static std::string Line(Season season, int seasonYear, std::span<const std::string> ids);
    // The ids of `in` when it belongs to `season` and `seasonYear`, else none; false (with the
    // reason in `error`, the ids left empty) when the year is not a number.
    static bool Read(std::string_view in, Season season, int seasonYear,
                     std::vector<std::string>& ids, std::string& error);
};

}  // namespace game
