#pragma once

#include "platform/Math.h"

namespace game {

struct InteractionItem;

// An item on its way from the room into the inventory panel.
struct CollectedItem {
    const InteractionItem* data = nullptr;
    float counter = 0;         // 0 at the start, arrived above 1
    float speed = 1;           // counter units per second
    engine::Vec2 start{0, 0};  // scaled GUI units

    // Where it is between `start` and `target`.
    engine::Vec2 PositionTowards(engine::Vec2 target) const {
        return start + (target - start) * counter;
    }
    bool arrived() const { return counter > 1; }
};

}  // namespace game
