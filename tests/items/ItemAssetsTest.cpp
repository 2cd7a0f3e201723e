/*
 * Loads the item catalogue from its JSON file into an Items component and checks it for
 * completeness and consistent ids. The log capture starts before the component exists, so a
 * message logged while the catalogue loads fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "items/Items.h"
#include "items/ItemsComponents.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// The authored item catalogue loads without a complaint.
TEST(ItemAssets, CatalogueHoldsEveryKindFamiliesAndSeasons) {
    testing_support::TestEngine t;
    RegisterItemsComponents(t.engine().components());
    engine::ScopedLogCapture log;
    auto items = std::make_unique<Items>();
    items->catalog.path = "catalog/items/catalog.json";
    Items& catalogue =
        static_cast<Items&>(t.world().CreateObject("global").AddComponent(std::move(items)));
    // Messages logged during this frame count too, because the log is read after it.
    t.Frames(1);
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;

    EXPECT_NE(catalogue.GetItem("toy_bone"), nullptr);
    std::set<ItemKind> kinds;
    std::set<std::string> ids;
    std::set<Season> seasons;
    for (const InteractionItem* item : catalogue.itemsAll) {
        kinds.insert(item->kind());
        // The second member is false when the id is already in the set, which catches an id shared
        // by two kinds as well.
        EXPECT_TRUE(ids.insert(item->id).second) << "twice: " << item->id;
        seasons.insert(item->season);
        EXPECT_FALSE(item->sprite.empty()) << item->id;
        EXPECT_FALSE(IsCostumeWithoutPiece(*item)) << item->id;
    }
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_TRUE(seasons.count(Season::easter) && seasons.count(Season::christmas));
    for (const ItemUserDeco& deco : catalogue.itemsUserDeco) {
        // Cuts the id at its last underscore: rug_red gives rug, so rug_std must exist. Without an
        // underscore rfind returns npos and the whole id is taken as the family.
        const std::string family = deco.id.substr(0, deco.id.rfind('_'));
        EXPECT_TRUE(ids.count(family + "_std")) << deco.id;
    }
    // A new game's toy bones and the items a garden can hand out.
    EXPECT_NE(catalogue.AddToInventory("toy_bone", 2), nullptr);
    EXPECT_NE(catalogue.GetDigItem(Season::undef, t.engine().random()), nullptr);
    EXPECT_NE(catalogue.GetGardenEasterGiftItem(t.engine().random()), nullptr);
}

}  // namespace
}  // namespace game
