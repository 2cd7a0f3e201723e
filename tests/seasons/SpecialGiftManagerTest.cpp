/*
 * Checks how the gift manager opens gifts, hands over their content, and saves and restores which
 * ones were opened. The fixture fixes the calendar at 7 December 2018 and gives the manager two
 * gift entries, and the tests then place matching gift objects in the world. State flows both
 * ways: opening a gift changes the save line, and reading a save line changes the gifts already
 * present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Calendar.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "seasons/DekoManager.h"
#include "seasons/SpecialGift.h"
#include "seasons/SpecialGiftManager.h"
#include "support/TestSupport.h"

namespace game {
namespace {

class SpecialGiftManagerTest : public ::testing::Test {
  protected:
    SpecialGiftManagerTest() {
        Calendar& calendar = t.engine().Service<Calendar>();
        std::string error;
        EXPECT_TRUE(calendar.Configure(Season::christmas, 2018, error));
        calendar.SetToday({2018, 12, 7});
        manager = &t.world().CreateObject("seasons").AddComponent<SpecialGiftManager>();
        for (const char* id : {"advent_06", "advent_07"}) {
            ChristmasGifts info;
            info.id = id;
            // Both entries get day 6 whatever their id says, so on the 7th both gifts are due and
            // start out full.
            info.day = 6;
            manager->christmasGifts.push_back(info);
        }
        t.Frames(1);
    }
    SpecialGift& AddGift(const char* id) {
        SpecialGift& gift = t.world().CreateObject(id).AddComponent<SpecialGift>();
        // Type and id are filled in before the frame runs, so the gift already has them in its
        // first frame.
        gift.type = SpecialGiftType::christmas_sock;
        gift.id = id;
        t.Frames(1);
        return gift;
    }
    testing_support::TestEngine t;
    SpecialGiftManager* manager = nullptr;
};

TEST_F(SpecialGiftManagerTest, AGiftOpensOnceAndItsIdIsSaved) {
    SpecialGift& gift = AddGift("advent_06");
    ASSERT_EQ(gift.GetState(), SpecialGiftState::full);
    manager->Open(gift);
    // Opening an empty gift again changes nothing: the id is listed once, not twice.
    manager->Open(gift);
    EXPECT_EQ(gift.GetState(), SpecialGiftState::empty);
    EXPECT_EQ(manager->openedGifts(), std::vector<std::string>{"advent_06"});
    EXPECT_EQ(manager->GetSaveData(), "christmas|2018|advent_06");
}

TEST_F(SpecialGiftManagerTest, ReadingTheSavegameShowsTheOpenedGiftsOfThisSeasonYearOnly) {
    SpecialGift& opened = AddGift("advent_06");
    SpecialGift& other = AddGift("advent_07");
    std::string error;
    ASSERT_TRUE(manager->SetSaveData(8, "christmas|2018|advent_06|advent_24", error));
    EXPECT_EQ(opened.GetState(), SpecialGiftState::empty);
    EXPECT_EQ(other.GetState(), SpecialGiftState::full);
    // An id whose gift stands in another room stays listed for when that room loads.
    EXPECT_EQ(manager->GetSaveData(), "christmas|2018|advent_06|advent_24");

    // Loading replaces the opened list. A line from 2017 counts as nothing opened, so the gift is
    // full again, and the next save carries the calendar's year 2018, not the year that was read.
    ASSERT_TRUE(manager->SetSaveData(8, "christmas|2017|advent_06", error));
    EXPECT_EQ(opened.GetState(), SpecialGiftState::full);
    EXPECT_EQ(manager->GetSaveData(), "christmas|2018");
}

TEST_F(SpecialGiftManagerTest, WithoutRoomItemsTheContentIsHandedOverAtOnce) {
    auto& decorations = t.world().CreateObject("decorations").AddComponent<DekoManager>();
    // Entry 0 is advent_06, the gift opened below. Its content is added before the gift is
    // created.
    manager->christmasGifts[0].content.push_back({"deco_xmas_tree", {}, true, 1});
    SpecialGift& gift = AddGift("advent_06");
    manager->Open(gift);
    // No frame runs between Open and this check, so the decoration has to be handed over inside
    // the Open call itself.
    EXPECT_EQ(decorations.visibleDekos(), std::vector<std::string>{"deco_xmas_tree"});
}

}  // namespace
}  // namespace game
