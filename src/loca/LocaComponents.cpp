/*
 * Adds the string table, the XML reader it loads through and the label filler to the given
 * registry.
 */
#include "loca/LocaComponents.h"

#include "loca/GetLocaText.h"
#include "loca/LocaManager.h"
#include "loca/XMLFileReader.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterLocaComponents(engine::ComponentRegistry& registry) {
    registry.Register<LocaManager>();
    registry.Register<XMLFileReader>();
    registry.Register<GetLocaText>();
}

}  // namespace game
