/*
 * Runs lists of minigame rows through CheckMinigameList and compares the ids it keeps and the
 * messages it adds for the rows it drops. Each message carries the row's index in the input list,
 * counted from 0, and the messages come in row order.
 */
#include <gtest/gtest.h>

#include "core/MinigameList.h"

namespace {

using game::MinigameEntry;
using game::Minigames;

MinigameEntry Row(Minigames id, const char* file = "templates/m.json") {
    return {id, engine::TemplateRef{file}};
}

TEST(MinigameList, RowsThatCannotBePlayedOrRepeatAnIdAreLeftOutAndNamed) {
    struct Case {
        std::vector<MinigameEntry> rows;
        std::vector<Minigames> kept;
        std::vector<std::string> errors;
    };
    // An empty template path does not drop a row. Undef, coming soon, the count value and a number
    // outside the enum do, and the last of these has no name, so it prints as "?".
    const Case cases[] = {
        {{Row(Minigames::MinigameSleep), Row(Minigames::MinigameDisco, "")},
         {Minigames::MinigameSleep, Minigames::MinigameDisco},
         {}},
        {{Row(Minigames::MinigameStd), Row(Minigames::MinigameUndef),
          Row(Minigames::MinigameCommingSoon), Row(Minigames::numMinigames),
          Row(static_cast<Minigames>(-3))},
         {Minigames::MinigameStd},
         {"minigames[1].id: MinigameUndef is not a minigame",
          "minigames[2].id: MinigameCommingSoon is not a minigame",
          "minigames[3].id: numMinigames is not a minigame",
          "minigames[4].id: ? is not a minigame"}},
        {{Row(Minigames::MinigameWash, "templates/a.json"),
          Row(Minigames::MinigameWash, "templates/b.json")},
         {Minigames::MinigameWash},
         {"minigames[1].id: MinigameWash is listed twice; the first row counts"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const std::vector<MinigameEntry> kept = game::CheckMinigameList(c.rows, errors);
        std::vector<Minigames> ids;
        for (const MinigameEntry& e : kept)
            ids.push_back(e.id);
        EXPECT_EQ(ids, c.kept);
        EXPECT_EQ(errors, c.errors);
        // Both rows of a repeated id look alike in the id list, so the template path shows which
        // one stayed: a.json, not b.json.
        if (!kept.empty()) {
            EXPECT_EQ(kept.front().minigameTemplate.path, c.rows.front().minigameTemplate.path);
        }
    }
}

}  // namespace
