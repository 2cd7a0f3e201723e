/*
 * Fills a gift by sorting the allowed items into a pool per kind and then drawing from the pools
 * with replacement. The amounts are rolled before the first item is drawn, and both steps use the
 * caller's Random, so reordering these lines changes the gift a given random sequence produces.
 */
#include "items/Gift.h"

#include <algorithm>

#include "platform/Random.h"

namespace game {

namespace {

using Pool = std::vector<const InteractionItem*>;

// Uniform from a to b, both included.
int Between(engine::Random& random, int a, int b) {
    return random.Range(a, b + 1);
}

// An empty pool adds nothing and uses up no random number, so a gift can come out smaller than
// rolled.
void Take(std::vector<InventoryItem>& into, const Pool& pool, int count, engine::Random& random) {
    if (pool.empty())
        return;
    for (int i = 0; i < count; ++i)
        into.push_back(
            {pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))], 1});
}

}  // namespace

Gift::Gift(std::span<const InteractionItem* const> allowed, Rules rules, engine::Random& random) {
    Pool food, toys, disco, costumes, shampoo, decorations;
    for (const InteractionItem* item : allowed) {
        Pool* pool = nullptr;
        if (item->Is<ItemFood>())
            pool = &food;
        else if (item->Is<ItemToy>())
            pool = &toys;
        else if (item->Is<ItemDisco>())
            pool = &disco;
        else if (item->Is<ItemCostume>())
            pool = &costumes;
        else if (const auto* wash = item->As<ItemWash>();
                 wash && wash->type == WashItemType::shampoo)
            pool = &shampoo;
        else if (item->Is<ItemUserDeco>() && item->id.find("_std") == std::string::npos)
            pool = &decorations;
        if (!pool)
            continue;
        // The copies act as weights: randBonus 0 enters the item once, 2 enters it three times,
        // and a negative value keeps it out.
        for (int i = 0; i < item->randBonus + 1; ++i)
            pool->push_back(item);
    }

    const int numFood = Between(random, 2, 3);
    const int numToys = Between(random, 1, 3);
    const int numDisco = rules.discoAvailable ? Between(random, 0, 1) : 0;
    const bool costumeInsteadOfShampoo = rules.dressAvailable && Between(random, 0, 2) > 0;
    // 2 food and 3 toys leave 1 decoration, 3 and 3 leave 0, and 2 and 1 leave 3, which is cut to
    // 1.
    const int numDeco = std::clamp(6 - numFood - numToys, 0, 1);

    Take(items, food, numFood, random);
    Take(items, toys, numToys, random);
    Take(items, shampoo, costumeInsteadOfShampoo ? 1 : 2, random);
    Take(items, decorations, numDeco, random);
    Take(items, disco, numDisco, random);
    Take(items, costumes, 1, random);
}

}  // namespace game
