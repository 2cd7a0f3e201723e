/*
 * Adds MinigameStd to the registry the caller passes in, as a type argument.
 */
#include "minigames/std/StdComponents.h"

#include "minigames/std/MinigameStd.h"
#include "platform/ComponentRegistry.h"

namespace game {

void RegisterStdComponents(engine::ComponentRegistry& registry) {
    registry.Register<MinigameStd>();
}

}  // namespace game
