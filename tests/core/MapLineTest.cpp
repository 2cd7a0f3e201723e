/*
 * Feeds short or malformed map lines to SetSaveData, then compares the whole saved state, so that
 * a rejected line and an accepted line without slots can both be shown to change nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Map.h"

namespace {

// The map line names its slot count first; slots 0 to count - 1 follow.
TEST(MapLine, ACountBelowOneReadsNoSlotAndOnlyANonNumberIsDamage) {
    struct Case {
        const char* line;
        bool ok;
        const char* after;
    };
    const Case cases[] = {
        {"-1|", true, "11|0|1|0|0|0|0|0|0|0|0|0|"},
        {"-2147483648|1|1|", true, "11|0|1|0|0|0|0|0|0|0|0|0|"},
        {"0|", true, "11|0|1|0|0|0|0|0|0|0|0|0|"},
        {"-x|", false, "11|0|1|0|0|0|0|0|0|0|0|0|"},
        {"|", false, "11|0|1|0|0|0|0|0|0|0|0|0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        game::Map map;
        // Without one available game the slots would show less: a read that cleared them would
        // lose this 1.
        map.SetGameAvailable(game::Minigames::MinigameStd);
        std::string error;
        EXPECT_EQ(map.SetSaveData(8, c.line, error), c.ok) << error;
        EXPECT_EQ(map.GetSaveData(), c.after);
    }
}

}  // namespace
