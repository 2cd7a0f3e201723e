/*
 * Checks the two text forms in which seasonal progress is stored: a line of season, year and ids,
 * and a list of object and item pairs. Both are tested in writing and in reading, including
 * incomplete input and what happens to values already held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "seasons/SeasonIdList.h"
#include "seasons/UserDecoChoices.h"

namespace game {
namespace {

TEST(SeasonIdList, WritesSeasonYearAndIdsWithoutTrailingSeparator) {
    EXPECT_EQ(SeasonIdList::Line(Season::easter, 2019, {}), "easter|2019");
    // The ids are deliberately out of alphabetical order: the line keeps the order given.
    const std::vector<std::string> ids = {"advent_06", "advent_01"};
    EXPECT_EQ(SeasonIdList::Line(Season::christmas, 2018, ids),
              "christmas|2018|advent_06|advent_01");
}

// A line for another season or year, or with too few fields, is no error: Read returns true with
// an empty list. An empty field after the year is kept as an empty id.
TEST(SeasonIdList, ReadsOnlyTheConfiguredSeasonYear) {
    struct Case {
        const char* line;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"christmas|2018|sock_6|advent_01", {"sock_6", "advent_01"}},
        {"christmas|2018", {}},
        {"christmas|2017|sock_6", {}},  // last year's edition
        {"easter|2018|sock_6", {}},     // another season
        {"christmas", {}},              // too few fields
        {"", {}},
        {"christmas|2018||x", {"", "x"}},
    };
    for (const Case& c : cases) {
        // Starts filled, so the check also shows that Read replaces the list instead of adding to
        // it.
        std::vector<std::string> ids = {"left over"};
        std::string error;
        EXPECT_TRUE(SeasonIdList::Read(c.line, Season::christmas, 2018, ids, error)) << c.line;
        EXPECT_EQ(ids, c.ids) << c.line;
    }
}

TEST(SeasonIdList, AYearThatIsNoNumberIsAnError) {
    // The last line belongs to another season and still fails on the space after its year, so the
    // year is parsed before the season can rule the line out.
    for (const char* line : {"christmas|20x8|sock_6", "christmas||sock_6", "easter|2018 "}) {
        std::vector<std::string> ids;
        std::string error;
        EXPECT_FALSE(SeasonIdList::Read(line, Season::christmas, 2018, ids, error)) << line;
        EXPECT_NE(error.find("not a number"), std::string::npos) << line;
        EXPECT_TRUE(ids.empty());
    }
}

TEST(UserDecoChoices, RoundTripsAndReplacesInPlace) {
    UserDecoChoices choices;
    EXPECT_EQ(choices.Line(), "");
    choices.Set("rug", "rug_red");
    choices.Set("lamp", "lamp_moon");
    // The second choice for the rug takes over the first one's position, so the rug stays ahead of
    // the lamp. Unlike the season line, each pair here ends with a separator.
    choices.Set("rug", "rug_stars");
    EXPECT_EQ(choices.Line(), "rug|rug_stars/lamp|lamp_moon/");

    UserDecoChoices read;
    read.Set("old", "gone");
    // Reading drops the earlier "old" entry. "broken" has no item and is skipped, as is the empty
    // entry; "extra" is ignored as a third field; and the later rug pair overrides the first.
    read.Read("rug|rug_red/broken/lamp|lamp_star|extra//rug|rug_blue/");
    EXPECT_EQ(read.Line(), "rug|rug_blue/lamp|lamp_star/");
    EXPECT_EQ(read.ItemFor("lamp"), "lamp_star");
    EXPECT_EQ(read.ItemFor("old"), "");
}

}  // namespace
}  // namespace game
