/*
 * Adds GamePad, the only component type here, to the registry passed in.
 */
#include "framework/input/InputTypes.h"

#include "framework/input/GamePad.h"
#include "platform/ComponentRegistry.h"

namespace framework {

void RegisterInputComponents(engine::ComponentRegistry& registry) {
    registry.Register<GamePad>();
}

}  // namespace framework
