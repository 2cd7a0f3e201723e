/*
 * Enters the inventory component and the catalogue file component in the engine's component
 * registry.
 */
#include "items/ItemsComponents.h"

#include "items/Items.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterItemsComponents(engine::ComponentRegistry& registry) {
    registry.Register<Items>();
    registry.Register<ItemCatalog>();
}

}  // namespace game
