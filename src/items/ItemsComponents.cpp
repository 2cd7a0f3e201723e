/*
 * Hands the item component types to the given registry in a single call, so a caller can add them
 * all without including the header of one item class. It keeps no state; what is registered lives
 * in the registry passed in.
 */
#include "items/ItemsComponents.h"

#include "items/DropZone.h"
#include "items/DropZoneManager.h"
#include "items/FlyingItemManager.h"
#include "items/FlyingXP.h"
#include "items/Inventory.h"
#include "items/ItemSprite.h"
#include "items/Items.h"
#include "items/ParticleInstanceAutoDestroy.h"
#include "items/Toy.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterItemsComponents(engine::ComponentRegistry& registry) {
    registry.Register<Items>();
    registry.Register<ItemCatalog>();
    registry.Register<Inventory>();
    registry.Register<DropZone>();
    registry.Register<DropZoneManager>();
    registry.Register<FlyingItemManager>();
    registry.Register<ItemSprite>();
    registry.Register<FlyingXP>();
    registry.Register<Toy>();
    registry.Register<ParticleInstanceAutoDestroy>();
}

}  // namespace game
