/*
 * Checks the rules of the Items component and of Gift on a small catalogue built in code. The
 * tests cover adding and using items, save lines, digging, garden gifts and the composition of
 * gift parcels. Make puts a fresh Items on an object named global, and Remake destroys that object
 * first, so a test can start over with a new inventory. Many checks compare the line from
 * GetSaveData, which shows the entries, their order and their counts at once. Random draws use
 * fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/Gift.h"
#include "items/Items.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// Fills the fields shared by the item kinds and leaves the rest at their defaults. Make and the
// tests set kind-specific fields afterwards.
template <class T>
T Item(std::string id, bool consumable, bool defaultItem = false) {
    T item;
    item.id = std::move(id);
    item.consumable = consumable;
    item.defaultItem = defaultItem;
    return item;
}

ItemUserDeco Deco(std::string id, bool start, bool bath) {
    auto deco = Item<ItemUserDeco>(std::move(id), false);
    deco.roomStart = start;
    deco.roomBath = bath;
    return deco;
}

// A small catalogue: two foods, two toys, a shampoo, a wearable and an unwearable costume, a
// disco song and a decoration family.
class ItemsTest : public ::testing::Test {
  protected:
    // Fills the lists before the component is added to its object. Tests also change records after
    // this call, through the lists of the returned component, and expect the next query to see the
    // change.
    Items& Make() {
        auto items = std::make_unique<Items>();
        items->itemsFood = {Item<ItemFood>("food_bone", true, true),
                            Item<ItemFood>("food_cake", true)};
        items->itemsFood[1].diggable = true;
        items->itemsFood[1].gardenEasterGift = true;
        items->itemsToy = {Item<ItemToy>("toy_bone", false), Item<ItemToy>("toy_egg", false)};
        items->itemsToy[1].diggable = true;
        items->itemsToy[1].season = Season::easter;
        items->itemsWash = {Item<ItemWash>("wash_shampoo", true)};
        items->itemsWash[0].type = WashItemType::shampoo;
        // The broken costume gets no piece template, which makes it unwearable. It is marked as a
        // default item to show that this does not bring it into the inventory.
        items->itemsCostume = {Item<ItemCostume>("costume_hat", false),
                               Item<ItemCostume>("costume_broken", false, true)};
        items->itemsCostume[0].pieceTemplate.path = "templates/items/hat.json";
        items->itemsDisco = {Item<ItemDisco>("disco_song", false)};
        items->itemsUserDeco = {Deco("rug_std", true, false), Deco("rug_red", true, true)};
        auto& object = t.world().CreateObject("global");
        return static_cast<Items&>(object.AddComponent(std::move(items)));
    }

    // Destroys the old object before building the new one, so references to the earlier Items and
    // pointers to its records are invalid afterwards. On a first call there is nothing to destroy
    // and it acts like Make.
    Items& Remake() {
        if (auto* old = t.world().Find("global"))
            t.world().DestroyImmediate(*old);
        return Make();
    }

    // Tells a missing entry, -1, from an entry that is kept with a count of 0.
    int CountOf(const Items& items, std::string_view id) {
        for (const InventoryItem& e : items.itemsInventory)
            if (e.item->id == id)
                return e.count;
        return -1;  // no entry
    }

    testing_support::TestEngine t;
};

TEST_F(ItemsTest, CatalogueOrderAndDefaultItems) {
    Items& items = Make();
    // Two foods, two toys, one wash item, two costumes, one disco song and two decorations make
    // 10. The kinds follow one another in that order, so index 5 is the first costume.
    ASSERT_EQ(items.itemsAll.size(), 10u);
    EXPECT_EQ(items.itemsAll.front()->id, "food_bone");
    EXPECT_EQ(items.itemsAll[5]->id, "costume_hat");
    EXPECT_EQ(items.itemsAll.back()->id, "rug_red");
    // The unwearable costume is a default item but never enters the inventory.
    EXPECT_EQ(items.GetSaveData(), "1|food_bone|1|");
    EXPECT_EQ(Items::instance(), &items);
}

TEST_F(ItemsTest, AddToInventoryRules) {
    struct Case {
        const char* id;
        int before;  // count set first with a separate add; -1 = no entry
        int add;
        int expected;  // -1 = still no entry
        bool returnsRecord;
    };
    // Adding the largest int to 3 would overflow, so the expected count stops at that maximum.
    const Case cases[] = {
        {"toy_bone", -1, 2, 2, true},   // a new entry takes the count unchanged
        {"toy_bone", 0, 1, 1, true},    // non-consumable at 0 back to 1
        {"toy_bone", 1, 3, 1, true},    // non-consumable stays at 1
        {"food_cake", 3, -5, 0, true},  // never below 0
        {"food_cake", 3, 2, 5, true},
        {"food_cake", 3, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), true},
        {"toy_egg", -1, -3, 0, true},   // nor does a new entry start below 0
        {"nothing", -1, 1, -1, false},  // unknown id
        {"costume_broken", -1, 1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " before " + std::to_string(c.before));
        Items& items = Remake();
        // Reaches the starting count in two adds: the first creates the entry with 1, the second
        // changes it by before - 1. For 3 that is 1 + 2, for 0 it is 1 - 1.
        if (c.before >= 0) {
            items.AddToInventory(c.id, 1);
            items.AddToInventory(c.id, c.before - 1);
            ASSERT_EQ(CountOf(items, c.id), c.before);
        }
        const InteractionItem* record = items.AddToInventory(c.id, c.add);
        EXPECT_EQ(record != nullptr, c.returnsRecord);
        EXPECT_EQ(CountOf(items, c.id), c.expected);
    }
}

TEST_F(ItemsTest, UsingTheLastPieceKeepsAnEmptyEntry) {
    Items& items = Make();
    const InteractionItem* bone = items.GetItem("food_bone");
    ASSERT_NE(bone, nullptr);
    // The default entry already holds 1, so this makes 2. The first use leaves 1 and returns true;
    // the second leaves 0 and returns false, so the result tells whether a piece remains.
    items.AddToInventory("food_bone", 1);
    EXPECT_TRUE(items.UseInventoryItem(*bone));
    EXPECT_FALSE(items.UseInventoryItem(*bone));
    EXPECT_FALSE(items.IsInInventory(*bone));
    EXPECT_FALSE(items.IsInInventory("food_bone"));
    EXPECT_EQ(items.GetSaveData(), "1|food_bone|0|");
    // A non-consumable is never used up; an item without an entry cannot be used.
    items.AddToInventory("toy_bone", 1);
    EXPECT_TRUE(items.UseInventoryItem(*items.GetItem("toy_bone")));
    EXPECT_EQ(CountOf(items, "toy_bone"), 1);
    EXPECT_FALSE(items.UseInventoryItem(*items.GetItem("food_cake")));
}

TEST_F(ItemsTest, UnknownIdIsLoggedByGetItemOnly) {
    Items& items = Make();
    // The capture starts after Make, so messages from building the catalogue cannot disturb the
    // check for an empty log.
    engine::ScopedLogCapture log;
    EXPECT_EQ(items.AddToInventory("ghost", 1), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(items.GetItem("ghost"), nullptr);
    EXPECT_TRUE(log.Contains("Item-ID not found: ghost"));
}

TEST_F(ItemsTest, DecorationBringsItsStandardVariantAndCountsOncePerRoom) {
    Items& items = Make();
    // Adding the red rug also creates an entry for rug_std, placed before it. The start room then
    // counts 2, one per decoration despite the three red rugs, while CountDecoInInventory adds up
    // the pieces: 1 + 3 = 4.
    items.AddToInventory("rug_red", 3);
    EXPECT_EQ(items.GetSaveData(), "3|food_bone|1|rug_std|1|rug_red|3|");
    EXPECT_EQ(items.GetNumDecoForRoom(DecoRoom::start), 2);
    EXPECT_EQ(items.GetNumDecoForRoom(DecoRoom::bath), 1);
    EXPECT_EQ(items.GetNumDecoForRoom(DecoRoom::garden), 0);
    EXPECT_EQ(items.GetNumDecoForRoom(DecoRoom::undef), 0);
    EXPECT_EQ(items.CountDecoInInventory(), 4);

    // In the other direction nothing extra comes along: the standard rug alone does not bring the
    // red one.
    Items& other = Remake();
    other.AddToInventory("rug_std", 1);
    EXPECT_EQ(other.GetSaveData(), "2|food_bone|1|rug_std|1|");
}

TEST_F(ItemsTest, UsedUpDecorationNoLongerCountsInItsRooms) {
    // The captureless lambdas convert to plain function pointers, so both ways of using up the rug
    // run through the same checks.
    struct Case {
        const char* how;
        void (*useUp)(Items&);
    };
    const Case cases[] = {
        {"the last piece is used",
         [](Items& items) { EXPECT_FALSE(items.UseInventoryItem(*items.GetItem("rug_red"))); }},
        {"the count goes to 0", [](Items& items) { items.AddToInventory("rug_red", -5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Items& items = Remake();
        // Decorations are built as non-consumable here, and a non-consumable is not used up.
        // Without this line the use would leave the count at 1.
        items.itemsUserDeco[1].consumable = true;
        items.AddToInventory("rug_red", 1);
        ASSERT_EQ(items.GetNumDecoForRoom(DecoRoom::bath), 1);
        c.useUp(items);
        EXPECT_EQ(items.GetNumDecoForRoom(DecoRoom::bath), 0);
        EXPECT_EQ(items.GetNumDecoForRoom(DecoRoom::start), 1);  // the standard rug stays
        // The entry was kept at 0, and raising it to 1 makes the rug count in its rooms again.
        items.AddToInventory("rug_red", 1);
        EXPECT_EQ(items.GetNumDecoForRoom(DecoRoom::bath), 1);
    }
}

TEST_F(ItemsTest, SaveDataRoundTrip) {
    Items& items = Make();
    items.AddToInventory("food_bone", 3);
    items.AddToInventory("toy_bone", 2);
    items.AddToInventory("rug_red", 1);
    // Using the non-consumable toy leaves its 2 pieces in place, as the saved line shows.
    items.UseInventoryItem(*items.GetItem("toy_bone"));
    const std::string saved = items.GetSaveData();
    EXPECT_EQ(saved, "4|food_bone|4|toy_bone|2|rug_std|1|rug_red|1|");

    // From here on the first Items is gone; saved is a separate string and stays valid. Loading
    // adds to what is already there, and rug_std appears just once although rug_red is read after
    // it.
    Items& loaded = Remake();
    EXPECT_TRUE(loaded.SetSaveData(8, saved));
    // The default entry adds up (1 + 4); the rest follow in their saved order.
    EXPECT_EQ(loaded.GetSaveData(), "4|food_bone|5|toy_bone|2|rug_std|1|rug_red|1|");
    EXPECT_EQ(loaded.GetNumDecoForRoom(DecoRoom::start), 2);
}

TEST_F(ItemsTest, SaveDataReadingKeepsUnknownAndStopsAtBadCounts) {
    struct Case {
        const char* line;
        bool ok;
        const char* after;
    };
    // Kept entries are written after the inventory entries, whatever their place in the line, and
    // the leading number counts both groups. Their count text is unchanged, so 07 stays 07, and a
    // repeated ghost is not merged. When reading stops at a bad count or a missing entry, the
    // entries read before it stay: toy_bone survives in both such lines.
    const Case cases[] = {
        {"0|", true, "1|food_bone|1|"},
        {"", true, "1|food_bone|1|"},
        // Entries the catalogue has no item for are kept for the next save, as they were.
        {"2|ghost|4|costume_broken|1|", true, "3|food_bone|1|ghost|4|costume_broken|1|"},
        {"3|ghost|-2|toy_bone|1|ghost|07|", true, "4|food_bone|1|toy_bone|1|ghost|-2|ghost|07|"},
        {"-2|toy_bone|1|", true, "1|food_bone|1|"},  // a negative size reads no entry
        {"2|toy_bone|1|food_cake|x|", false, "2|food_bone|1|toy_bone|1|"},
        {"3|toy_bone|1|", false, "2|food_bone|1|toy_bone|1|"},
        {"many|toy_bone|1|", false, "1|food_bone|1|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Items& items = Remake();
        engine::ScopedLogCapture log;
        EXPECT_EQ(items.SetSaveData(8, c.line), c.ok);
        // A refused line logs exactly one error, and an accepted one logs none.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.ok ? 0u : 1u);
        EXPECT_EQ(items.GetSaveData(), c.after);
    }
}

TEST_F(ItemsTest, GarbledSaveLinesNeverBreakTheInventory) {
    engine::Random random(99);
    int readBeyondTheDefault = 0;
    // Mixes separators, known ids, text that is no number, the largest int and a number beyond the
    // int range, so that broken structure and overflowing counts both occur.
    const std::string pieces[] = {"|",         "0",       "1", "-3", "2147483647",  "toy_bone",
                                  "food_cake", "rug_red", "x", "",   "99999999999", "||"};
    for (int round = 0; round < 300; ++round) {
        Items& items = Remake();
        // Mostly a small entry count, then fields from the pieces, mostly between separators.
        std::string line = random.Range(0, 4) > 0 ? std::to_string(random.Range(0, 5)) + "|" : "";
        const int parts = random.Range(0, 12);
        for (int i = 0; i < parts; ++i) {
            // Relies on Range leaving out its upper bound: the index runs from 0 to 11 for the
            // twelve pieces.
            line += pieces[static_cast<std::size_t>(random.Range(0, 12))];
            if (random.Range(0, 4) > 0)
                line += "|";
        }
        engine::ScopedLogCapture quiet;
        // The result is ignored because a garbled line may be accepted or refused; the checks
        // below must hold either way.
        items.SetSaveData(8, line);
        // The default entry is never lost, counts stay in range, no item is listed twice.
        ASSERT_FALSE(items.itemsInventory.empty()) << line;
        EXPECT_EQ(items.itemsInventory[0].item->id, "food_bone") << line;
        for (std::size_t i = 0; i < items.itemsInventory.size(); ++i) {
            EXPECT_GE(items.itemsInventory[i].count, 0) << line;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(items.itemsInventory[i].item, items.itemsInventory[j].item) << line;
        }
        // Adds 1 for a round in which something besides the default entry was read. Without this
        // tally the test could pass with every line refused.
        readBeyondTheDefault += items.itemsInventory.size() > 1;
        // What was kept is written as a line that reads back to the same inventory (the
        // default entry adding up once more).
        const std::string saved = items.GetSaveData();
        // The counts are copied out because Remake destroys the inventory they come from.
        std::vector<int> counts;
        for (const auto& entry : items.itemsInventory)
            counts.push_back(entry.count);
        Items& again = Remake();  // the first inventory is gone from here on
        EXPECT_TRUE(again.SetSaveData(8, saved)) << line << " -> " << saved;
        ASSERT_EQ(again.itemsInventory.size(), counts.size()) << saved;
        // Starts at 1 because the default entry at index 0 gains its starting piece again, so a
        // saved 1 reads back as 2.
        for (std::size_t i = 1; i < again.itemsInventory.size(); ++i)
            EXPECT_EQ(again.itemsInventory[i].count, counts[i]) << saved;
    }
    EXPECT_GE(readBeyondTheDefault, 5);  // the garbled lines did reach the inventory
}

TEST_F(ItemsTest, DigItemDuringASeasonIsTheFirstUnownedSeasonalOne) {
    Items& items = Make();
    engine::Random random(7);
    // Five draws give the same item, although the cake is diggable too: an unowned item of the
    // current season comes before the random choice.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(items.GetDigItem(Season::easter, random)->id, "toy_egg");
    items.AddToInventory("toy_egg", 1);
    // Owned now: the consumable cake is the only candidate left.
    EXPECT_EQ(items.GetDigItem(Season::easter, random)->id, "food_cake");
    // Without candidates there is nothing to dig.
    items.itemsFood[1].diggable = false;
    // The owned egg is non-consumable and the cake is no longer diggable, so no candidate is left.
    EXPECT_EQ(items.GetDigItem(Season::undef, random), nullptr);
}

TEST_F(ItemsTest, DigItemOutsideASeasonDrawsFromAllCandidates) {
    Items& items = Make();
    engine::Random random(3);
    std::map<std::string, int> seen;
    // Outside a season the egg competes with the cake despite its own season. An even draw gives
    // about 100 each in 200 tries, so the bound of 50 leaves wide room for chance.
    for (int i = 0; i < 200; ++i)
        ++seen[items.GetDigItem(Season::undef, random)->id];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["toy_egg"], 50);
    EXPECT_GT(seen["food_cake"], 50);
}

TEST_F(ItemsTest, GardenEasterGiftWithoutCandidatesIsNone) {
    Items& items = Make();
    engine::Random random(1);
    EXPECT_EQ(items.GetGardenEasterGiftItem(random)->id, "food_cake");
    items.itemsFood[1].gardenEasterGift = false;
    EXPECT_EQ(items.GetGardenEasterGiftItem(random), nullptr);
}

TEST_F(ItemsTest, AllowedGiftItemsFilter) {
    Items& items = Make();
    // A gift_start of 2 keeps the song out of the first list, asked for with 0, and lets it into
    // the second, asked for with 2. The egg needs the Easter season, and the broken costume is in
    // neither list.
    items.itemsDisco[0].gift_start = 2;
    items.itemsFood[0].giftable = false;
    items.AddToInventory("toy_bone", 1);  // owned non-consumable: not offered again
    auto ids = [](const std::vector<const InteractionItem*>& list) {
        std::string out;
        for (const auto* item : list)
            out += item->id + " ";
        return out;
    };
    EXPECT_EQ(ids(items.GetAllowedGiftItems(0, Season::undef)),
              "food_cake wash_shampoo costume_hat rug_std rug_red ");
    EXPECT_EQ(ids(items.GetAllowedGiftItems(2, Season::easter)),
              "food_cake toy_egg wash_shampoo costume_hat disco_song rug_std rug_red ");
}

TEST_F(ItemsTest, GiftCompositionStaysWithinItsBounds) {
    Items& items = Make();
    const auto allowed = items.GetAllowedGiftItems(5, Season::easter);
    struct Case {
        Gift::Rules rules;
        int shampooMin, shampooMax, discoMax;
    };
    // Without a dress available there are always two wash items and no song; with the second set
    // of rules one wash item may be missing and one song may appear.
    const Case cases[] = {
        {{false, false}, 2, 2, 0},
        {{true, true}, 1, 2, 1},
    };
    for (const Case& c : cases) {
        engine::Random random(11);
        bool sawCostumeInsteadOfShampoo = false;
        for (int draw = 0; draw < 300; ++draw) {
            const Gift gift(allowed, c.rules, random);
            std::map<ItemKind, int> kinds;
            for (const InventoryItem& e : gift.items) {
                EXPECT_EQ(e.count, 1);
                ++kinds[e.item->kind()];
                EXPECT_NE(e.item->id, "rug_std");
            }
            // Indexing the map gives 0 for a kind that was not drawn, so missing kinds need no
            // special case.
            const int food = kinds[ItemKind::food], toys = kinds[ItemKind::toy];
            EXPECT_GE(food, 2);
            EXPECT_LE(food, 3);
            EXPECT_GE(toys, 1);
            EXPECT_LE(toys, 3);
            EXPECT_GE(kinds[ItemKind::wash], c.shampooMin);
            EXPECT_LE(kinds[ItemKind::wash], c.shampooMax);
            EXPECT_LE(kinds[ItemKind::disco], c.discoMax);
            EXPECT_EQ(kinds[ItemKind::costume], 1);
            // The decoration is left out just when food and toys both reach 3. A gift with 3 foods
            // and 2 toys still has one.
            EXPECT_EQ(kinds[ItemKind::userDeco], food == 3 && toys == 3 ? 0 : 1);
            sawCostumeInsteadOfShampoo |= kinds[ItemKind::wash] == 1;
        }
        // Works in both directions over the 300 draws: a single wash item must turn up at least
        // once with a dress available and never without one.
        EXPECT_EQ(sawCostumeInsteadOfShampoo, c.rules.dressAvailable);
    }
}

TEST_F(ItemsTest, GiftWeightsAnItemByItsRandBonus) {
    Items& items = Make();
    items.itemsFood[0].randBonus = 4;  // five times in the food pool, the cake once
    const std::vector<const InteractionItem*> allowed = {items.GetItem("food_bone"),
                                                         items.GetItem("food_cake")};
    engine::Random random(3);
    std::map<std::string, int> drawn;
    // Naming the member directly on the temporary Gift keeps the whole Gift alive for the loop. A
    // function returning a reference to the list would not do that.
    for (int i = 0; i < 2000; ++i)
        for (const InventoryItem& e : Gift(allowed, {}, random).items)
            ++drawn[e.item->id];
    // Also guards the division below against a count of 0.
    ASSERT_GT(drawn["food_cake"], 0);
    // The weights are 1 + 4 = 5 against 1, so the ratio should be near 5. With 2 to 3 foods in a
    // gift, 2000 gifts give at least 4000 draws, enough to stay between 4 and 6.
    const double ratio = static_cast<double>(drawn["food_bone"]) / drawn["food_cake"];
    EXPECT_GT(ratio, 4.0);
    EXPECT_LT(ratio, 6.0);
}

TEST_F(ItemsTest, GiftFromEmptyPoolsHoldsWhatThereIs) {
    Items& items = Make();
    std::vector<const InteractionItem*> onlyFood = {items.GetItem("food_cake")};
    engine::Random random(5);
    // The other kinds have no candidates and are skipped. The one food fills 2 or 3 entries by
    // itself, so the same item may repeat within a gift.
    const Gift gift(onlyFood, {true, true}, random);
    EXPECT_GE(gift.items.size(), 2u);
    EXPECT_LE(gift.items.size(), 3u);
    for (const InventoryItem& e : gift.items)
        EXPECT_EQ(e.item->id, "food_cake");
}

}  // namespace
}  // namespace game
