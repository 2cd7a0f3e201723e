// The things the player gives the puppy (src/items/): the item catalogue, the inventory panel and
// its drag protocol, drop zones, room items, gifts, flying items and XP markers. It includes
// camera, gui and base; never the dog or the minigames, which tell it what they need through
// receivers.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The component types of the items: the catalogue, the inventory panel, drop zones, room items,
// flying XP, toys and self-removing effects.
void RegisterItemsComponents(engine::ComponentRegistry& registry);

}  // namespace game
