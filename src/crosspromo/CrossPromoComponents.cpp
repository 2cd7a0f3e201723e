/*
 * Hands each component class of the module to the registry passed in and keeps no state of its
 * own; a further component class would need its own Register call here.
 */
#include "crosspromo/CrossPromoComponents.h"

#include "crosspromo/CrossPromo.h"
#include "crosspromo/CrossPromoBanner.h"
#include "crosspromo/CrossPromoPopup.h"
#include "crosspromo/CrossPromoStarter.h"
#include "crosspromo/CrossPromoUI.h"
#include "platform/ComponentRegistry.h"

namespace game::CrossPromo {

void RegisterCrossPromoComponents(engine::ComponentRegistry& registry) {
    registry.Register<CrossPromo>();
    registry.Register<CrossPromoUI>();
    registry.Register<CrossPromoBanner>();
    registry.Register<CrossPromoPopup>();
    registry.Register<CrossPromoStarter>();
}

}  // namespace game::CrossPromo
