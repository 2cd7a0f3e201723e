// The seasons (src/seasons/): Advent and Easter gifts and what the calendar's day shows of
// them, the seasonal decorations collected in a season year, the player's own decoration of the
// rooms and the Christmas snow globe. It includes minigames, dog, items, camera, gui, loca and
// base; never sharing, crosspromo, the core or the parents' corner.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterSeasonsComponents(engine::ComponentRegistry& registry);

}  // namespace game
