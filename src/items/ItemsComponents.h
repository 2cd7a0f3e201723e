#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The component types of the items: the catalogue, the inventory panel, drop zones, room items,
// flying XP, toys and self-removing effects.
void RegisterItemsComponents(engine::ComponentRegistry& registry);

}  // namespace game
