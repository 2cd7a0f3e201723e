/*
 * Hands Bedtime and ParentsCorner to the registry; a further parents' component needs its own line
 * here.
 */
#include "parents/ParentsComponents.h"

#include "parents/Bedtime.h"
#include "parents/ParentsCorner.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterParentsComponents(engine::ComponentRegistry& registry) {
    registry.Register<Bedtime>();
    registry.Register<ParentsCorner>();
}

}  // namespace game
