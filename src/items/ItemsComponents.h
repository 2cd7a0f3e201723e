#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The component types of the item catalogue.
void RegisterItemsComponents(engine::ComponentRegistry& registry);

}  // namespace game
