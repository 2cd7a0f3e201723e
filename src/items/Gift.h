#pragma once

#include <span>
#include <vector>

#include "items/ItemData.h"

namespace engine {
class Random;
}

namespace game {

// A level gift: 2-3 food items, 1-3 toys, 1-2 shampoos, 0-1 decoration, 0-1 disco item and one
// costume, as far as the allowed items allow. Every entry has count 1; repeats are possible.
class Gift {
  public:
    struct Rules {
        bool discoAvailable = false;  // the disco minigame is on the map
        bool dressAvailable = false;  // the dress-up minigame is on the map
    };

    Gift() = default;
    Gift(std::span<const InteractionItem* const> allowed, Rules rules, engine::Random& random);

    std::vector<InventoryItem> items;
};

}  // namespace game
